// The card designs: the plain one and the twenty that can be bought, numbered by their asset.
// Each has a creature's frame, a spell's frame, a frame for the desk and a back.
import { emblem } from '../draw/emblems.mjs';
import { gem, gilded, mosaic, pattern, pearls, wire } from '../draw/ornament.mjs';
import { colour, copper, gold, iron, jewel, jewels, linear, mix, paper, radial, shadowed, silver } from '../draw/paint.mjs';
import { sparkles } from '../draw/scenery.mjs';
import { arch, banner, box, chance, disc, regular, star } from '../draw/shapes.mjs';
import { at, circle, clipped, inFourCorners, line, path, rect, scaled, sprite } from '../draw/svg.mjs';

const weaves = {
    stars: mosaic,
    scales: ({ ground, trim, dot }) => pattern(14, rect(16, 16, { fill: ground }),
        path('M-7-7a7 7 0 0 0 14 0M-14 0a7 7 0 0 0 14 0a7 7 0 0 0 14 0', line(trim, 0.7)), circle(1.1, { cy: -4, fill: dot })),
    trellis: ({ ground, trim, dot }) => pattern(16, rect(18, 18, { fill: ground }), path(regular(8, 4), line(trim, 0.7)), path(star(3.4, 4, 0.4), { fill: dot })),
    rings: ({ ground, trim, dot }) => pattern(16, rect(18, 18, { fill: ground }),
        circle(8, line(trim, 0.6)), inFourCorners(at(8, 8, circle(8, line(trim, 0.6)))), circle(1.4, { fill: dot })),
    heavens: ({ ground }) => pattern(70, rect(72, 72, { fill: ground }), sparkles(34, 64, 64, chance('heavens'), 1.8)),
};

const seals = { star: (r) => star(r), sun: (r) => star(r, 16, 0.86), round: (r) => disc(r * 0.9), hex: (r) => regular(r, 6), spiked: (r) => star(r * 1.05, 12, 0.74) };
const trims = new Map([[gold, '#d8ad4c'], [silver, '#b9c6dc'], [copper, '#d98f58'], [iron, '#8b8fa0']]);

const designs = [
    [0, '#14296f', gold, 'stars', 'star', 'red', 'sun'],
    [8, '#2a0d14', iron, 'scales', 'spiked', 'red', 'horned-skull'],
    [9, '#16331a', copper, 'rings', 'hex', 'green', 'poison-bottle'],
    [10, '#0c3d3a', gold, 'scales', 'round', 'green', 'snake'],
    [11, '#35145a', silver, 'trellis', 'star', 'violet', 'warlock-eye'],
    [12, '#263349', silver, 'scales', 'sun', 'blue', 'winged-shield'],
    [13, '#1c1a26', iron, 'trellis', 'hex', 'black', 'raven'],
    [14, '#4d2a08', gold, 'rings', 'spiked', 'amber', 'spiked-dragon-head'],
    [15, '#3d4a16', copper, 'trellis', 'round', 'amber', 'wheat'],
    [16, '#6e1616', gold, 'stars', 'sun', 'amber', 'flame'],
    [17, '#1f5c8a', silver, 'stars', 'hex', 'blue', 'snowflake-2'],
    [40, '#0d0e33', silver, 'heavens', 'round', 'violet', 'galaxy'],
    [41, '#17141c', gold, 'scales', 'sun', 'red', 'lion'],
    [42, '#0b5964', gold, 'rings', 'star', 'turquoise', 'eagle-emblem'],
    [43, '#6a1848', gold, 'rings', 'sun', 'violet', 'lotus'],
    [44, '#7a5226', copper, 'trellis', 'star', 'turquoise', 'camel-head'],
    [45, '#0a3266', silver, 'scales', 'round', 'turquoise', 'big-wave'],
    [46, '#14452a', gold, 'stars', 'star', 'red', 'rose'],
    [47, '#141c4d', gold, 'heavens', 'sun', 'navy', 'moon'],
    [48, '#4a1d12', copper, 'stars', 'spiked', 'black', 'scorpion'],
    [49, '#481070', gold, 'stars', 'star', 'red', 'imperial-crown'],
].map(([asset, ground, metal, weave, seal, tone, sign]) =>
    ({ asset, ground, metal, tone, sign, seal: seals[seal], weave: weaves[weave]({ ground, trim: trims.get(metal), dot: asset ? jewels[tone][0] : '#35cbc0' }) }));

const cardSize = [160, 220];

/** The card's body with a window cut out of it. */
const body = ({ metal, weave }, window = '') =>
    [gilded(box(144, 204, 10) + window, metal), path(box(134, 194, 7) + window, { fill: weave, fillRule: 'evenodd', stroke: '#0007', strokeWidth: 0.8 })];

function front(design, window, ribbon) {
    return [
        body(design, window),
        wire(window, 4.5, design.metal),
        at(0, 60, path(box(124, 66, 4), { fill: paper, stroke: '#7d5518' }), path(box(119, 61, 2.5), line('#a9782a', 0.5, { opacity: 0.6 }))),
        at(0, 21, shadowed(1, path(banner(152, 25), { fill: linear([mix(ribbon, '#ffffff', 0.1), mix(ribbon, '#000000', 0.2)]) })), wire(banner(152, 25), 1.6, design.metal)),
    ];
}

/** Laid out like the cover of a book: a medallion with two pendants, and a quarter of it in each corner. */
function back(design) {
    const { metal, ground, tone, seal, sign } = design;
    const panel = box(116, 176, 3);
    const dark = mix(ground, '#000000', 0.4);
    return [
        gilded(box(144, 204, 10), metal),
        path(box(135, 195, 7), { fill: dark, stroke: '#0008' }),
        pearls(box(126, 186, 5), 3, 7.69, trims.get(metal)),
        clipped(panel,
            rect(116, 176, { fill: design.weave }),
            rect(116, 176, { fill: radial([`${jewels[tone][1]}70`, '#00000000', '#00000080'], { r: 0.7 }) }),
            inFourCorners(at(58, 88, gilded(seal(27), metal), path(seal(22), { fill: dark }), at(-8, -8, circle(3, { fill: jewel(tone) }))))),
        wire(panel, 1.6, metal),
        [1, -1].map((side) => scaled([1, side], wire('M0 40V60', 2, metal), at(0, 64, gem((r) => star(r, 4, 0.6), 13, tone, metal)))),
        shadowed(2, gilded(seal(48), metal)),
        path(seal(41), { fill: jewel(tone), stroke: colour.edge }),
        emblem(sign, 50),
    ];
}

const onDesk = ({ asset, metal, tone }) =>
    [wire(arch(96, 116), 5, metal), asset > 0 && at(0, -56, gem((r) => star(r, 4, 0.62), 9, tone, metal))];

/** A spell looks through a round-headed window, and wears a violet ribbon. */
const spellWindow = 'M-55 13V-38A55 55 0 0 1 55-38V13Z';

export default designs.map((design) => {
    const options = { scale: 2.5, page: `CardFrame${design.asset}` };
    return [
        sprite(`CardFrame/InHand_${design.asset}`, cardSize, front(design, arch(110, 106, -40), colour.crimson), options),
        sprite(`CardFrame/Magic_${design.asset}`, cardSize, front(design, spellWindow, '#4a1d78'), options),
        sprite(`CardFrame/OnDesk_${design.asset}`, [120, 136], onDesk(design), options),
        sprite(`CardFrame/Back_${design.asset}`, cardSize, back(design), { scale: 2.25, alone: true }),
    ];
});
