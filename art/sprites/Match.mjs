// The screens of a match: the turn widget and the markers, the choice of a hero, the search, and the result.
import { emblem } from '../draw/emblems.mjs';
import { gem, gilded, glint, medallion, mosaic, pearls, rosette, wire } from '../draw/ornament.mjs';
import { blurred, colour, evenGold, gold, iron, jewel, linear, navy, paper, radial, shadowed, silver } from '../draw/paint.mjs';
import { sky, skyFill } from '../draw/scenery.mjs';
import { arch, box, cartouche, disc, polar, polygon, shield, star } from '../draw/shapes.mjs';
import { around, at, circle, clipped, faded, line, mirrored, path, rect, scaled, sprite, times, turned } from '../draw/svg.mjs';

const on = (page) => (name, size, body, options) => sprite(`Match/${name}`, size, body, { page, ...options });
const [hud, lobby, result] = [on('MatchHud'), on('MatchLobby'), on('MatchResult')];
const round = { strokeLinecap: 'round' };

const cog = polygon(times(40, (i) => polar(i % 4 < 2 ? 17 : 13, i / 40)));
const stroke = (d, width, fill) => [path(d, line(colour.ink, width + 4, round)), path(d, line(fill, width, round))];

const bubble = 'M-26-30H26Q42-30 42-14V6Q42 22 26 22H-16L-40 33L-32 21Q-42 17-42 6V-14Q-42-30-26-30Z';
const speech = (name, fill) =>
    hud(name, [92, 76], at(0, -2, shadowed(1.4, path(bubble, { fill }), wire(bubble, 2, evenGold))), { border: [34, 36, 24, 24] });

/** A crimson band with swallow-tailed ends that hang behind it. */
function ribbon(width, height, tones, metal = evenGold) {
    const [x, y] = [width / 2, height / 2];
    const tail = polygon([[x - 26, 14 - y], [x + 52, 14 - y], [x + 30, 14], [x + 52, y + 14], [x - 26, y + 14]]);
    return shadowed(3,
        mirrored(path(tail, { fill: tones[1] }), wire(tail, 2, metal), path(polygon([[x - 26, y], [x, y], [x - 26, y + 14]]), { fill: '#1b0508' })),
        path(box(width, height, 3), { fill: linear(tones) }),
        [7 - y, y - 7].map((level) => pearls(`M${12 - x} ${level}H${x - 8}`, 2.6, 8, metal === silver ? '#dfe6f2' : colour.paleGold)),
        wire(box(width, height, 3), 3, metal));
}

const turnWidget = [
    hud('TurnGlow', [210, 110], blurred(7, path(cartouche(176, 72), { fill: '#fff' }))),
    hud('Gear', [40, 40], [gilded(cog + disc(4)), circle(9, line(colour.edge, 0.8))]),
    hud('Rail', [20, 116], [path(box(9, 108, 4.5), { fill: colour.teal }), wire(box(9, 108, 4.5), 2)]),
    hud('Dial', [68, 68], at(0, -1, shadowed(1.6, gilded(disc(28)), circle(25.5, { fill: navy, stroke: colour.edge }), circle(21.5, line('#050a28', 3.6))))),
    hud('DialRing', [48, 48], circle(21.5, line('#fff', 3.4))),
    hud('Banner', [540, 120], at(0, -8, ribbon(420, 76, ['#b32434', '#5c0c16']))),
];

const markers = [
    hud('Reticle', [116, 116], shadowed(1.2,
        circle(40, { fill: radial(['#ff3b2b00', '#ff3b2b20', '#ff3b2b70']) }), circle(40, line('#3a0508', 9)),
        around(4, at(0, -42, gilded('M-9-11H9L0 15Z'))))),
    hud('ReticleRing', [88, 88], circle(40, line('#fff', 5.5))),
    hud('Cross', [96, 96], shadowed(2, stroke('M-30-30L30 30M30-30L-30 30', 13, jewel('red')))),
    hud('Rope', [12, 12], [rect(9, 14, { fill: '#b98a4a' }), clipped(box(9, 14), path('M-6 3L6-3M-6 9L6 3M-6-3L6-9', line('#4a2c12', 1.6)))], { page: undefined, alone: true }),
    speech('Bubble', paper),
    speech('DialogBubble', navy),
];

const portrait = arch(132, 156);
const lobbyParts = [
    lobby('HeroHalo', [180, 204], [blurred(5, path(arch(138, 162), line('#fff', 10))), path(arch(136, 160), line('#fff', 3))]),
    lobby('HeroNiche', [140, 164], [wire(portrait, 3, iron), at(0, 8, shadowed(2, emblem('padlock', 46)))]),
    ...[['ShieldOn', 'turquoise', gold], ['ShieldOff', 'grey', silver]].map(([name, tone, metal]) =>
        lobby(name, [88, 96], at(0, -2, shadowed(2,
            gilded(shield(72, 84), metal), path(shield(61, 72), { fill: jewel(tone), stroke: colour.edge }), at(0, -2, gem((r) => star(r, 5, 0.56), 22, tone === 'grey' ? 'pearl' : 'amber', metal)))), { scale: 3 })),
    lobby('Clash', [200, 200], shadowed(3,
        gilded(star(90, 16, 0.82)), circle(68, { fill: jewel('red'), stroke: colour.edge }), pearls(disc(62), 3.4, 9.74), emblem('crossed-sabres', 98), glint(66))),
    lobby('Astrolabe', [330, 330], shadowed(3,
        gilded(disc(152)), circle(146, { fill: colour.teal, stroke: colour.edge }), pearls(disc(139), 4.5, 10.9),
        circle(131, { fill: skyFill('lapis') }), wire(disc(131), 3), around(72, path('M0-129v6', line(colour.paleGold, 1))), faded(0.5, rosette(120, colour.paleGold)))),
    lobby('Rete', [170, 170], shadowed(2, wire(star(74, 4, 0.42), 2.5), turned(45, wire(star(62, 4, 0.5), 2)), wire(disc(56), 2.5))),
    lobby('Seeker', [96, 96], shadowed(2, medallion('spyglass', 38, jewel('red')))),
];

/** One sprig of a wreath that opens upwards. */
const sprig = (fill) => times(9, (i) => turned(-166 + i * 15, at(0, -112, [-28, 26].map((lean) =>
    turned(90 + lean, path('M0 0Q-13-18 0-42Q13-18 0 0Z', { fill, stroke: colour.edge }), path('M0-4V-32', line('#0005')))))));

const crest = (sign, skyName, metal, leaves) => shadowed(3,
    mirrored(sprig(leaves)), gilded(star(104, 8), metal), path(star(95, 8), { fill: metal === gold ? mosaic() : '#232653' }),
    clipped(disc(68), sky(skyName, 140, 140)), wire(disc(68), 5, metal), shadowed(2, emblem(sign, 96)));

/** The niche that a reward stands in. */
function niche(name, metal, skyName) {
    const [outer, window] = [arch(164, 236), arch(136, 142, -30)];
    return result(name, [180, 256], at(0, -3, shadowed(2.5,
        path(outer, { fill: mosaic() }), wire(outer, 4, metal),
        clipped(window, at(0, -30, sky(skyName, 144, 148))), wire(window, 2.5, metal),
        at(0, 77, path(box(136, 54, 6), { fill: navy }), wire(box(136, 54, 6), 2, metal)))));
}

const results = [
    result('Victory', [330, 310], at(0, -6, crest('crown', 'amber', gold, gold))),
    result('Defeat', [330, 310], at(0, -6, crest('shattered-sword', 'night', silver, iron))),
    result('DarkBanner', [540, 120], at(0, -8, ribbon(420, 76, ['#3b4266', '#171a33'], silver))),
    niche('NicheSilver', silver, 'lapis'),
    niche('NicheGold', gold, 'amber'),
    niche('NicheIron', iron, 'night'),
    result('Plinth', [900, 60], scaled([1, 0.06], circle(440, { fill: radial(['#000000b0', '#00000060', '#00000000']) }))),
];

export default [turnWidget, markers, lobbyParts, results];
