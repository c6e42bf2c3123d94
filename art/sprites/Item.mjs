// Currencies, packs and prizes. What the server knows as an asset is named after it.
import { emblem } from '../draw/emblems.mjs';
import { cutStone, gem, gilded, glint, medallion, mosaic, pearls, wire } from '../draw/ornament.mjs';
import { colour, copper, evenGold, gold, ivory, jewel, leftToRight, linear, paper, radial, shadowed, silver } from '../draw/paint.mjs';
import { skyFill, sparkles } from '../draw/scenery.mjs';
import { banner, box, chance, disc, polygon, scooped, star } from '../draw/shapes.mjs';
import { around, at, circle, clipped, ellipse, lettering, line, mirrored, path, rect, scaled, sprite, times, turned } from '../draw/svg.mjs';

const item = (name, body) => sprite(`Item/${name}`, [72, 72], at(0, -1, shadowed(1.2, body)), { scale: 3 });
const large = (name, size, body) => sprite(`Item/${name}`, size, at(0, -2, shadowed(2, body)), { page: 'Prize' });
const sheen = linear(['#00000060', '#ffffff30', '#00000000', '#00000070'], leftToRight);

const stone = (r) => turned(22.5, cutStone(r, 8, 'turquoise'));

function flask() {
    const glass = 'M-6-24V-12C-16-9-23 0-23 10A23 20 0 0 0 23 10C23 0 16-9 6-12V-24Z';
    return [
        path(glass, { fill: '#cfe4ffb0' }),
        clipped(glass, path('M-26-2Q-12-7 0-2T26-2V34H-26Z', { fill: jewel('violet') }), at(0, 13, sparkles(7, 30, 20, chance('elixir'), 2.6))),
        path(glass, line(colour.ink, 2)),
        path('M-16 12Q-18 1-9-5', line('#fffc', 2.6, { strokeLinecap: 'round' })),
        at(0, -28, gilded(star(6, 4, 0.7))), at(0, -22, gilded(box(19, 6, 2))), at(0, -12, gilded(box(15, 3.6, 1.5))),
    ];
}

const ticket = turned(-16, gilded(scooped(62, 38, 6)), path(scooped(55, 31, 6), { fill: jewel('red'), stroke: colour.edge }),
    mirrored(pearls('M17-11V12', 2, 4.4)), path(star(11, 8, 0.6), { fill: ivory, stroke: colour.edge }));

const coin = (metal, name) => [gilded(disc(29), metal), circle(23.5, { fill: '#0003', stroke: '#0007' }), pearls(disc(26.2), 1.8, 5.15, '#fff8'), emblem(name, 34)];

const currencies = [
    item('Stone_0', [gilded(star(32), gold), stone(23)]),
    item('Elixir_1', flask()),
    item('Booster_7', [cutStone(30, 6, 'red'), emblem('power-lightning', 32)]),
    item('FriendlyChip_30', [
        gilded(disc(29)), circle(26, { fill: jewel('green'), stroke: colour.edge }), around(8, rect(6, 6, { y: -25.5, fill: colour.ivory })), medallion('shaking-hands', 17),
    ]),
    item('Ticket_35', ticket),
    item('TicketToken_36', coin(copper, 'ticket')),
    item('Coin', coin(gold, 'lion')),
    item('Xp', [gem(star, 32, 'blue'), lettering('XP', 21, { stroke: colour.ink, strokeWidth: 4, strokeLinejoin: 'round' }), lettering('XP', 21, { fill: colour.ivory })]),
    item('Score', gem((r) => star(r, 5, 0.56), 33, 'amber')),
];

const heap = [[0, -22, 20], [-25, -6, 19], [26, -6, 20], [-46, 22, 17], [46, 22, 17], [0, 4, 22], [-20, 26, 19], [21, 27, 18]];
const stones = (places) => places.map(([x, y, r]) => at(x, y, shadowed(1, turned(x * 3, stone(r)))));

function chest(open) {
    const wood = linear(['#a82433', '#5c0c16']);
    const lid = open ? 'M-54-6L-60-44Q0-62 60-44L54-6Z' : 'M-58 0V-14Q-58-44-30-44H30Q58-44 58-14V0Z';
    return [
        path(lid, { fill: open ? '#3d0a12' : wood }), !open && clipped(lid, mirrored(at(34, -20, gilded(box(11, 60))))), wire(lid, 4),
        open && [ellipse(62, 44, { cy: -10, fill: radial(['#fff3bd', '#ffd24a80', '#ffd24a00']) }), at(0, -14, scaled(0.8, stones(heap)))],
        at(0, 25, path(box(116, 50, 3), { fill: mosaic() }), mirrored(at(34, 0, gilded(box(11, 50)))), wire(box(116, 50, 3), 4)),
        at(0, 4, gem(star, 16, 'turquoise')),
    ];
}

function cup(metal) {
    const bowl = 'M-17-26H17V-12Q17 4 4 8V16Q12 18 13 23H-13Q-12 18-4 16V8Q-17 4-17-12Z';
    return [
        mirrored(wire('M16-20H26Q27-3 11 1', 3, metal)), gilded(bowl, metal), path(bowl, { fill: sheen, opacity: 0.6 }),
        at(0, -27, gilded(box(39, 5, 2), metal)), at(0, 26, gilded(box(33, 7, 2), metal)), at(0, -11, path(star(8, 8, 0.6), { fill: jewel('red'), stroke: colour.edge })),
    ];
}

const prizes = [
    large('Stones_0', [140, 120], stones([[-20, 14, 21], [21, 16, 19], [0, -8, 23]])),
    large('Stones_1', [140, 120], stones(heap)),
    large('Stones_2', [140, 120], at(0, 2, chest(true))),
    large('Chest', [140, 120], chest(false)),
    [gold, silver, copper].map((metal, i) => item(`Cup_${i + 1}`, cup(metal))),
];

/** A sealed pouch of cards with crimped ends. */
function pack(name, tones, tone, sign) {
    const teeth = (side) => times(25, (i) => [side * (i * 5.5 - 66), -side * (i % 2 ? 94 : 100)]);
    const pouch = box(128, 168);
    return sprite(`Item/${name}`, [152, 220], shadowed(2, [
        gilded(polygon([...teeth(1), [63, 0], ...teeth(-1), [-63, 0]]), evenGold),
        path(pouch, { fill: mosaic(tones) }),
        rect(26, 168, { fill: colour.crimson }), rect(128, 26, { fill: colour.crimson }),
        path('M-13-84V84M13-84V84M-64-13H64M-64 13H64', line(colour.gold, 2)),
        path(pouch, { fill: sheen, stroke: colour.edge }),
        [-88, 88].map((y) => pearls(`M-60 ${y}H61`, 3, 8, colour.crimson)),
        shadowed(2, gilded(star(48, 16, 0.86))), circle(36, { fill: jewel(tone), stroke: colour.edge }), emblem(sign, 52), glint(36),
    ]), { scale: 2.5, page: 'Pack' });
}

const packs = [
    pack('NormalCardPack_2', {}, 'turquoise', 'sun'),
    pack('SpecialCardPack_29', { ground: '#3d0f5e', dot: '#ff9c86' }, 'amber', 'eagle-emblem'),
];

const bubble = 'M-34-40H34Q50-40 50-24V12Q50 28 34 28H-6L-30 46L-24 28H-34Q-50 28-50 12V-24Q-50-40-34-40Z';

const stickerPacks = [
    [3, 'amber', 'drama-masks'], [4, 'crimson', 'crossed-sabres'], [5, 'turquoise', 'quill-ink'], [6, 'violet', 'jester-hat'],
    [26, 'green', 'rose'], [27, 'lapis', 'owl'], [28, 'sand', 'camel-head'], [31, 'night', 'moon'], [32, 'crimson', 'lion'],
    [33, 'turquoise', 'teapot'], [34, 'violet', 'magic-lamp'],
].map(([asset, sky, sign]) => sprite(`Item/StickerPack_${asset}`, [128, 116], shadowed(1.5, [
    at(8, -8, scaled([-0.94, 0.94], path(bubble, { fill: paper }), wire(bubble, 2))),
    at(-5, 4, path(bubble, { fill: skyFill(sky) }), wire(bubble, 3.5), at(0, -6, emblem(sign, 54))),
]), { page: 'StickerPack' }));

const offer = sprite('Item/Offer', [72, 72], shadowed(1.2, gem((r) => star(r, 14, 0.84), 32, 'red')));
const tag = sprite('Item/Tag', [72, 28], [path(banner(68, 23), { fill: jewel('green') }), wire(banner(68, 23), 1.5, evenGold)], { border: [16, 0, 16, 0] });

export default [currencies, prizes, packs, stickerPacks, offer, tag];
