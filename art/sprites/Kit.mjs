// Frames, buttons and controls. Those with a border stretch to any size.
import { gem, gilded, glint, pearls, wallTile, wire } from '../draw/ornament.mjs';
import { blurred, colour, evenGold, gold, grain, jewel, jewels, leftToRight, linear, mix, navy, paper, radial, shadowed } from '../draw/paint.mjs';
import { banner, box, cartouche, disc, scooped, star } from '../draw/shapes.mjs';
import { at, circle, clipped, ellipse, faded, line, mirrored, path, rect, sprite, times, turned } from '../draw/svg.mjs';

const sideways = (width) => ({ border: [width, 0, width, 0] });
const tones = { Main: 'turquoise', Plain: 'navy', Danger: 'red', Gold: 'amber' };

/** Enamel lit from above. */
function enamel(tone) {
    const [light, middle, dark] = jewels[tone];
    return linear([[0, mix(light, middle, 0.25)], [0.45, middle], [1, mix(middle, dark, 0.8)]]);
}

/** The shade that a rim casts into a hollow. */
const hollow = (d, depth = 2) => clipped(d, blurred(depth, at(0, depth * 0.6, path(d, line('#000', depth * 2, { opacity: 0.6 })))));

function button([name, tone]) {
    const face = cartouche(141, 41);
    return sprite(`Kit/Button${name}`, [160, 60], at(0, -1, [
        shadowed(1.8, gilded(cartouche(154, 50), evenGold)),
        path(face, { fill: enamel(tone), stroke: colour.edge }),
        clipped(face, rect(160, 18, { y: -21, fill: linear(['#ffffff40', '#ffffff08']) })),
        path(cartouche(133, 35), line(jewels[tone][0], 0.7, { opacity: 0.45 })),
    ]), sideways(36));
}

const roundButton = ([name, tone]) => sprite(`Kit/Round${name}`, [60, 60], at(0, -1, [
    shadowed(1.8, gilded(disc(25), gold)),
    circle(21.5, { fill: enamel(tone), stroke: colour.edge }),
    circle(19, line(jewels[tone][0], 0.7, { opacity: 0.4 })),
]));

/** A plate with a thin rim that stretches both ways. */
const plate = (name, fill, rim, width = 1.5) =>
    sprite(`Kit/${name}`, [48, 48], path(box(45, 45, 8), { fill, stroke: rim, strokeWidth: width }), { border: 12 });

const frames = [
    sprite('Kit/Dialog', [160, 160], [
        shadowed(2.5, gilded(box(146, 146, 12), evenGold)),
        path(box(139, 139, 9), { fill: colour.teal, stroke: colour.edge, strokeWidth: 0.8 }),
        path(box(120, 120, 4), { fill: linear(['#1a3580', '#12266a', '#0a1542']) }),
        hollow(box(120, 120, 4), 3),
        wire(box(120, 120, 4), 2, evenGold),
    ], { border: 36 }),
    sprite('Kit/Corner', [36, 36], shadowed(1, gem(star, 15, 'red'))),
    sprite('Kit/Panel', [96, 96], [
        shadowed(1.5, path(scooped(88, 88, 9), { fill: linear(['#173078', '#0f205c', '#0a1542']) })),
        wire(scooped(88, 88, 9), 2, evenGold),
        path(scooped(79, 79, 9), line(colour.gold, 0.7, { opacity: 0.4 })),
    ], { border: 22 }),
    sprite('Kit/Parchment', [256, 192], [
        shadowed(1.5, path(scooped(248, 184, 9), { fill: radial(['#f9edcb', '#f3e1b3', '#dcbc80'], { r: 0.75 }) })),
        faded(0.4, grain(path(scooped(248, 184, 9)), 0.07)),
        wire(scooped(248, 184, 9), 2.5, evenGold),
        path(scooped(237, 173, 9), line(colour.bronze, 0.8, { opacity: 0.6 })),
    ], { border: 22 }),
    sprite('Kit/Frame', [64, 64], wire(box(58, 58, 7), 3, evenGold), { border: 14 }),
    sprite('Kit/Well', [48, 48], [
        path(box(46, 46, 8), { fill: '#050b2bc0' }), hollow(box(46, 46, 8)), path(box(46, 46, 8), line('#c69b3f80')),
    ], { border: 14 }),
    plate('Row', linear(['#21418f', '#142a6e']), '#c69b3f90'),
    plate('RowDark', linear(['#162d73', '#0d1b52']), '#c69b3f60'),
    plate('RowSelected', linear(['#149c9c', '#0a5866']), evenGold, 2.5),
    plate('RowPaper', paper, '#a9782a'),
    sprite('Kit/Title', [200, 56], [
        shadowed(1.8, gilded(cartouche(194, 46), evenGold)),
        path(cartouche(182, 38), { fill: linear(['#a82433', colour.crimson, '#520a14']), stroke: colour.edge }),
        mirrored(at(75, 0, gilded(star(6.5, 8, 0.6)))),
    ], sideways(40)),
    sprite('Kit/Plate', [120, 44], at(0, -1, shadowed(1.4, path(banner(112, 33), { fill: navy })), wire(banner(112, 33), 2, evenGold)), sideways(22)),
    sprite('Kit/Ribbon', [120, 36], [path(banner(114, 30), { fill: linear(['#9a1d2c', '#660e19']) }), wire(banner(114, 30), 1.8, evenGold)], sideways(20)),
    sprite('Kit/Pill', [48, 28], [path(box(44, 24, 12), { fill: navy }), wire(box(44, 24, 12), 1.6, evenGold)], sideways(15)),
    sprite('Kit/Header', [16, 72], [
        blurred(2.5, rect(60, 60, { y: -30, fill: '#000a' })),
        rect(20, 62, { y: -36, fill: linear(['#0a1542', '#17317c']) }),
        at(0, 22, rect(20, 13, { fill: colour.edge }), rect(20, 11.5, { fill: evenGold }), rect(20, 7.5, { fill: colour.teal })),
    ], { border: [0, 22, 0, 0] }),
    sprite('Kit/Bubble', [96, 64], [shadowed(1.5, path(box(88, 54, 16), { fill: paper })), wire(box(88, 54, 16), 2, evenGold)], { border: 24 }),
    sprite('Kit/BubbleTail', [28, 22], [path('M-11-11V-7L0 9L11-7V-11Z', { fill: '#e3c890' }), wire('M-11-7L0 9L11-7', 2, colour.gold)]),
];

const tab = (name, tone, rim) => {
    const d = 'M-45 23V-4Q-45-14-36-15Q-34-22-24-22H24Q34-22 36-15Q45-14 45-4V23Z';
    return sprite(`Kit/${name}`, [96, 50], [path(d, { fill: enamel(tone) }), tone === 'navy' && path(d, { fill: '#050b2b70' }), wire(d, 2, rim)], sideways(28));
};

const fill = (name, tone) => sprite(`Kit/Fill${name}`, [32, 16], [
    path(box(32, 16, 8), { fill: enamel(tone) }), at(0, -4, path(box(24, 4, 2), { fill: '#ffffff50' })),
], sideways(8));

const controls = [
    tab('Tab', 'navy', '#b58a36'),
    tab('TabSelected', 'turquoise', evenGold),
    sprite('Kit/Input', [64, 48], [path(box(60, 44, 9), { fill: '#fbf0d2' }), faded(0.6, hollow(box(60, 44, 9))), wire(box(60, 44, 9), 2, evenGold)], { border: 16 }),
    sprite('Kit/CheckBox', [40, 40], [path(box(33, 33, 7), { fill: '#08113c' }), hollow(box(33, 33, 7)), wire(box(33, 33, 7), 2.5)]),
    sprite('Kit/CheckMark', [40, 40], ['#04262b', '#6ff5dd'].map((stroke, i) => path('M-10 0L-3 8L12-11', line(stroke, 8.5 - 3.5 * i, { strokeLinecap: 'round' })))),
    sprite('Kit/Track', [48, 24], [path(box(44, 20, 10), { fill: '#070e33' }), hollow(box(44, 20, 10)), wire(box(44, 20, 10), 1.6, evenGold)], sideways(13)),
    fill('Main', 'turquoise'), fill('Gold', 'amber'), fill('Danger', 'red'), fill('Blue', 'blue'),
    sprite('Kit/Knob', [44, 44], shadowed(1.4, gem(star, 18, 'turquoise'))),
    sprite('Kit/ScrollThumb', [8, 32], path(box(7, 31, 3.5), { fill: linear(['#f3d27a', '#a9782a'], leftToRight) }), { border: [0, 5, 0, 5] }),
    sprite('Kit/Badge', [32, 32], [gilded(disc(14.5)), circle(12.3, { fill: jewel('red') }), glint(12)]),
    sprite('Kit/Spinner', [80, 80], times(12, (i) =>
        turned(i * 30, at(0, -31, faded(0.15 + (0.85 * i) / 11, gilded(star(3.5 + i * 0.38, 4, 0.5), colour.paleGold)))))),
    sprite('Kit/Star', [48, 48], shadowed(1.2, gem(star, 20, 'turquoise'))),
    sprite('Kit/Divider', [320, 16], [
        rect(320, 1.5, { fill: linear(['#e0ae4500', colour.gold, colour.gold, '#e0ae4500'], leftToRight) }),
        gilded(star(7.5, 8, 0.6)), mirrored(at(17, 0, gilded(star(4, 4, 0.55)))),
    ]),
];

// White shapes take any tint.
const plain = [
    sprite('Kit/White', [4, 4], rect(4, 4, { fill: '#fff' })),
    sprite('Kit/Rounded', [32, 32], path(box(32, 32, 10), { fill: '#fff' }), { border: 12 }),
    sprite('Kit/Disc', [64, 64], circle(31.5, { fill: '#fff' })),
    sprite('Kit/Ring', [64, 64], circle(29, line('#fff', 4.5))),
    sprite('Kit/Glow', [96, 96], blurred(6, path(box(64, 64, 14), { fill: '#fff' })), { border: 40, scale: 1 }),
    sprite('Kit/Fade', [4, 64], rect(4, 64, { fill: linear(['#ffffff00', '#ffffff']) })),
    sprite('Kit/Vignette', [256, 144], rect(256, 144, { fill: radial(['#02051700', '#02051700', '#020517d0'], { r: 0.78 }) }), { scale: 1 }),
    sprite('Kit/Shadow', [64, 32], ellipse(32, 16, { fill: radial(['#000000a0', '#00000000']) }), { scale: 1 }),
];

const tiles = [
    sprite('Kit/Wall', [64, 64], [wallTile(), rect(64, 64, { fill: colour.night, opacity: 0.45 })], { alone: true }),
    sprite('Kit/Lattice', [48, 48], [path(star(24), line('#c69b3f24')), path(star(10, 8, 0.6), { fill: '#35cbc014' })], { alone: true }),
    sprite('Kit/Pearls', [10, 10], pearls('M0 0h1', 3.8), { alone: true, scale: 3.2 }),
];

export default [Object.entries(tones).map(button), Object.entries(tones).map(roundButton), frames, controls, plain, tiles];
