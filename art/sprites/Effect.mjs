// What the battle's marks, blows and spells are made of. Those for a card on the desk are drawn around its arch.
import { emblem } from '../draw/emblems.mjs';
import { gilded, pearls, wire } from '../draw/ornament.mjs';
import { blurred, colour, gold, iron, jewel, linear, radial, shadowed, silver } from '../draw/paint.mjs';
import { arch, box, chance, disc, polar, polygon, star } from '../draw/shapes.mjs';
import { around, at, circle, clipped, ellipse, line, mirrored, path, scaled, sprite, times, turned } from '../draw/svg.mjs';

const white = { fill: '#fff' };
const deskArch = arch(102, 122);

/** Leaves a card's attack and health in sight. */
const aroundGems = (...body) => clipped(box(200, 200) + [-40, 40].map((x) => `M${x - 19} 50a19 19 0 1 0 38 0a19 19 0 1 0-38 0Z`).join(''), body);

/** A rim of light, white for tinting. */
const halo = (d) => [blurred(4, path(d, line('#fff', 13))), path(d, line('#fff', 6))];

const rims = [
    sprite('Effect/HandHalo', [200, 260], halo(box(147, 207, 11)), { scale: 1.5 }),
    sprite('Effect/DeskHalo', [156, 176], halo(arch(105, 126, -1)), { scale: 1.5 }),
    sprite('Effect/Circle', [192, 192], [
        blurred(4, circle(77, line('#fff8', 20))), circle(89, line('#fff', 3)), circle(66, line('#fff', 2.5)),
        around(12, at(0, -77.5, path(star(8.5, 8, 0.6), white)), turned(15, circle(2.4, { cy: -77.5, ...white }))),
    ]),
    sprite('Effect/Slot', [120, 136], [path(deskArch, { fill: '#12a3a240' }), path(deskArch, line('#0b6672', 3, { strokeDasharray: '9 6' })), path(star(20), line('#0b6672', 2.5))]),
    sprite('Effect/Sights', [200, 200], shadowed(1.2,
        circle(80, line('#fff', 4.5, { strokeDasharray: '90 35.66', strokeDashoffset: -17.83 })),
        around(4, path('M-11-95H11L0-72Z', white)))),
];

const bulwark = 'M0-82L20-71L61-74L64-8C64 44 34 68 0 82C-34 68-64 44-64-8L-61-74L-20-71Z';

function ice() {
    const random = chance('ice');
    const spike = (x, y, turn, length) => at(x, y, turned(turn,
        path(`M-7 4L0 ${-length}L7 4Z`, { fill: '#e9fbff', stroke: '#3f8fc0', strokeWidth: 0.8 }), path(`M0 ${-length}L7 4H0Z`, { fill: '#8fd3f5' })));
    return aroundGems(
        path(arch(107, 127, -1), { fill: linear(['#d9f6ff70', '#58b7ee70', '#bfeeffd8']), stroke: '#eafcff', strokeWidth: 3.5 }),
        clipped(deskArch, path('M-60 0L20-70H38L-60 16ZM-60 34L60-70V-64L-60 40Z', { fill: '#fff', opacity: 0.4 })),
        times(5, (i) => spike(i * 11 - 22, 59, (random() - 0.5) * 30, 16 + random() * 16)),
        mirrored(times(4, (i) => spike(51, i * 15 - 26, 25 + random() * 30, 10 + random() * 10))));
}

const marks = [
    sprite('Effect/Bulwark', [140, 176], [shadowed(1.6, gilded(bulwark, silver)), scaled(0.9, path(bulwark, { fill: iron, stroke: '#1c1e28' })), scaled(0.95, pearls(bulwark, 3, 13, '#39404f'))]),
    sprite('Effect/Dome', [144, 168], aroundGems(
        ellipse(66, 78, { fill: radial([[0, '#ffe9a010'], [0.68, '#ffd95a30'], [0.92, '#ffc21fb0'], [1, '#fff3bd']]), stroke: '#c9860f', strokeWidth: 1.5 }),
        path('M-48-30A52 62 0 0 1-8-66', line('#fffd', 5, { strokeLinecap: 'round' })))),
    sprite('Effect/Ice', [144, 144], ice()),
    sprite('Effect/Veil', [120, 136], aroundGems(path(arch(104, 124), { fill: linear(['#0c0820d8', '#241a4a70', '#0c0820c0']) }))),
];

/** A dent with rifts that taper away from it. */
function cracks() {
    const random = chance('ground');
    const rift = (i) => {
        const length = 70 + random() * 50;
        const spine = times(8, (n) => [(random() - 0.5) * 13, (-length * n) / 7, 4.2 * (1 - n / 7)]);
        const side = (sign) => spine.map(([x, y, half]) => [x + sign * half, y]);
        return turned((i + random() * 0.6) * (360 / 11), path(polygon([...side(1), ...side(-1).reverse()]), { fill: '#3a220c' }));
    };
    const rim = (r) => path(polygon(times(11, (i) => polar(r * (0.8 + random() * 0.4), i / 11))), line('#3a220c', 1.6, { strokeDasharray: '34 15' }));
    return [circle(84, { fill: radial(['#3a220c90', '#3a220c00']) }), times(11, rift), rim(30), rim(56)];
}

function splat() {
    const random = chance('splat');
    const d = polygon(times(24, (i) => polar(i % 2 ? 31 : 41 + random() * 9, i / 24)));
    return [shadowed(1.4, path(d, { fill: jewel('amber'), stroke: '#5a1206', strokeWidth: 2, strokeLinejoin: 'round' })), scaled(0.8, path(d, { fill: jewel('red') }))];
}

/** A dead card breaks along a jagged cross, into the pieces above, right, below and left. */
const fractures = [[[4, 2], [-16, -14], [-20, -32], [-44, -44], [-90, -90]], [[4, 2], [18, -20], [36, -24], [42, -46], [90, -90]],
    [[4, 2], [14, 24], [34, 30], [44, 54], [90, 90]], [[4, 2], [-20, 14], [-26, 36], [-46, 48], [-90, 90]]];
const pieces = fractures.map((edge, i) => {
    const d = polygon([...edge, ...[...fractures[(i + 1) % 4]].reverse()]);
    return [sprite(`Effect/Piece_${i}`, [120, 136], path(d, white), { scale: 1 }), sprite(`Effect/PieceFace_${i}`, [120, 120], clipped(arch(96, 116), path(d, white)), { scale: 1 })];
});

/** One of eight moments of a fire. */
const flame = (frame) =>
    [['#d8290e', 1], ['#ff8a1a', 0.74], ['#ffe27a', 0.42]].map(([fill, size]) => blurred(1.2, times(3, (tongue) => {
        const phase = (frame / 8 + tongue / 3) * 2 * Math.PI;
        const [x, top] = [(tongue - 1) * 13, 30 - (tongue === 1 ? 56 : 42) * size - 8 * size * Math.sin(phase)];
        const half = 13 * size;
        return path(`M${x + 5 * Math.cos(phase)} ${top}Q${x + half * 1.7} 30 ${x * 0.6} 34Q${x - half * 1.7} 30 ${x + 5 * Math.cos(phase)} ${top}Z`, { fill });
    })));

const arrow = [
    path('M-44 0H30', line(colour.ink, 5)), path('M-44 0H30', line('#c8924a', 2.6)),
    path('M47 0L27-8L31 0L27 8Z', { fill: silver, stroke: colour.ink }), path('M-46-8H-35L-26 0L-35 8H-46L-40 0Z', { fill: '#cf2330', stroke: colour.ink }),
];

const things = [
    sprite('Effect/Splat', [108, 108], splat()),
    sprite('Effect/Cracks', [256, 256], cracks(), { scale: 1.5 }),
    sprite('Effect/Flame', [64, 80], flame(2)),
    sprite('Effect/Flames', [256, 160], times(8, (i) => at((i % 4) * 64 - 96, Math.floor(i / 4) * 80 - 40, flame(i))), { alone: true }),
    sprite('Effect/Arrow', [100, 20], arrow),
    sprite('Effect/Blade', [72, 72], emblem('curvy-knife', 66, { fill: silver })),
    sprite('Effect/Sword', [128, 128], turned(135, emblem('broadsword', 92, { fill: gold }))),
    sprite('Effect/Rock', [40, 40], [path('M-16-6L-6-17L11-14L18 3L7 17L-12 13Z', { fill: linear(['#b79a70', '#5f4526']), stroke: colour.ink, strokeWidth: 1.5 }), path('M-6-17L-1-3L18 3M-1-3L-12 13', line('#3a220c80', 1.2))]),
    sprite('Effect/Skull', [72, 72], emblem('death-skull', 66)),
    sprite('Effect/Hush', [96, 96], [path(disc(42), { fill: '#232640e0' }), wire(disc(42), 4, silver), emblem('silence', 58, { fill: silver })]),
];

export default [rims, marks, pieces, things];
