// Rocks, trees, clouds and beasts in the manner of a miniature. Each stands on the origin.
import { emblem } from '../draw/emblems.mjs';
import { leftToRight, linear, mix, radial } from '../draw/paint.mjs';
import { polygon } from '../draw/shapes.mjs';
import { at, circle, ellipse, line, path, scaled, times, turned } from '../draw/svg.mjs';

export const ink = '#3a220c';
export const inked = (fill, strokeWidth = 1.1) => ({ fill, stroke: ink, strokeWidth, strokeLinejoin: 'round' });
export const pen = (stroke, width = 1, more = {}) => line(stroke, width, { strokeLinecap: 'round', ...more });
export const footShadow = (rx) => ellipse(rx, rx * 0.26, { cx: rx * 0.18, fill: radial(['#2a160855', '#2a160840', '#2a160800']) });
export const pick = (random, choices) => choices[Math.floor(random() * choices.length)];

export function peak(random, height, tone, snowy) {
    const half = height * (0.62 + random() * 0.2);
    const jag = () => (random() - 0.5) * height * 0.13;
    const flank = (side) => [0.2, 0.42, 0.68].map((t) => [side * half * t * 0.92 + jag(), -height * (1 - t) + jag() * 0.5]);
    const [top, left, right] = [[0, -height], flank(-1), flank(1)];
    const ridge = [0.25, 0.5, 0.75].map((t, i) => [(i % 2 ? -0.04 : 0.08) * height + jag() * 0.6, -height * (1 - t)]);
    const outline = [[-half, 0], ...[...left].reverse(), top, ...right, [half, 0]];
    const snow = [top, right[0], right[1], [half * 0.2, -height * 0.68], [half * 0.1, -height * 0.52], [-half * 0.06, -height * 0.68],
        [-half * 0.2, -height * 0.55], [-half * 0.25, -height * 0.66], left[1], left[0]];
    const crease = ([x, y]) => `M${x} ${y}l${-x * 0.12} ${height * 0.13}l${x * 0.2} ${height * 0.1}`;
    return [
        path(polygon(outline), { fill: linear([[0, mix(tone, '#ffffff', 0.5)], [0.55, tone], [0.88, tone], [1, `${tone}00`]]) }),
        snowy && path(polygon(snow), { fill: '#fffdf6' }),
        path(polygon([top, ...right, [half, 0], [height * 0.12, 0], ...[...ridge].reverse()]), { fill: linear([[0, '#2a1a6055'], [0.8, '#2a1a6070'], [1, '#2a1a6000']]) }),
        path([...left.slice(1), right[1]].map(crease).join('') + polygon([top, ...ridge]).slice(0, -1), pen(ink, 0.9, { opacity: 0.5 })),
        path(polygon(outline).slice(0, -1), pen(ink, 1.6)),
    ];
}

export const knoll = (width, tone) => [
    path(`M${-width} 0Q${-width * 0.3} ${-width * 0.95} ${width * 0.3} ${-width * 0.4}T${width} 0`, { fill: linear([mix(tone, '#ffffff', 0.3), `${tone}00`]), stroke: ink, strokeOpacity: 0.55 }),
    path(times(4, (i) => `M${width * (0.1 + i * 0.14)} ${-width * (0.44 - i * 0.09)}l-4 7`).join(''), pen(ink, 0.8, { opacity: 0.35 })),
];

export function dune(width) {
    const [x, h] = [width / 2, width * 0.2];
    const crest = `M0 ${-h}C${x * 0.3} ${-h * 0.6} ${-x * 0.25} ${-h * 0.3} ${x * 0.1} ${h * 0.2}`;
    return [
        path(`M${-x} 0Q${-x * 0.45} ${-h * 0.2} 0 ${-h}Q${x * 0.45} ${-h * 0.25} ${x} 0Z`, { fill: linear(['#fdeab4', '#fdeab400']) }),
        path(`${crest}L${x} 0Q${x * 0.45} ${-h * 0.25} 0 ${-h}`, { fill: linear(['#b9712f', '#c9853c20']) }),
        path(`M${-x} 0Q${-x * 0.45} ${-h * 0.2} 0 ${-h}Q${x * 0.45} ${-h * 0.25} ${x} 0`, pen('#8a5420', 1, { opacity: 0.7 })),
    ];
}

export const cypress = (height) => [footShadow(height * 0.24), scaled(height / 60,
    path('M0 0V-8', pen(ink, 2.6)),
    path('M0-4C-14-11-10-36 2-60C7-37 14-12 0-4Z', inked(linear(['#3f9a62', '#0c4433'], leftToRight))),
    path('M-5-15l5 4l5-5M-5-24l5 4l5-5M-3-33l4 3l3-4M-1-42l2 2l2-3', pen('#d6e89a', 0.7, { opacity: 0.75 })))];

/** `fruit` is the colour of its blossoms or fruit, if it has any. */
export function tree(random, r, tone, fruit) {
    const lobes = [[-0.55, -1.15, 0.62], [0.55, -1.15, 0.62], [0, -1.7, 0.72], [0, -1.1, 0.6]];
    const lobe = (style) => lobes.map(([x, y, size]) => circle(size * r, { cx: x * r, cy: y * r, ...style }));
    const dot = () => at((random() - 0.5) * r * 1.6, -r * (0.85 + random()), circle(r * (fruit ? 0.11 : 0.07), { fill: fruit ?? '#e4f2a880' }));
    return [
        footShadow(r * 1.2), path(`M0 0Q${r * 0.15} ${-r * 0.4} 0 ${-r}`, pen('#4a2a12', r * 0.22)),
        lobe(line('#17301a', 2.2)), lobe({ fill: radial([mix(tone, '#fff6b0', 0.4), tone, mix(tone, '#03201c', 0.4)], { cx: 0.36, cy: 0.28, r: 0.8 }) }),
        times(8, dot),
    ];
}

export function palm(height, lean) {
    const frond = (angle) => turned(angle, scaled([Math.sign(angle + 0.1), 1], path('M0 0C1-14 10-22 20-21C13-16 7-9 0 0Z', inked(linear(['#7cc45a', '#1d6e3c']), 0.8))));
    const trunk = `M0 0Q${lean * 0.1} -24 ${lean} -44`;
    return [footShadow(height * 0.3), scaled(height / 60,
        path(trunk, pen(ink, 5.4)), path(trunk, line('#b07a3a', 3.4, { strokeDasharray: '3.4 1' })),
        at(lean, -44, [-80, 80, -45, 45, -12, 10].map(frond), circle(2.6, inked('#d9762a', 0.7))))];
}

export const flowers = (tone) => [
    path('M0 0Q-2-5-7-7M0 0V-10M0 0Q2-5 7-7', pen('#3d7238', 1)),
    tone && [[-7, -8], [0, -11], [7, -8]].map(([cx, cy]) => circle(1.9, { cx, cy, fill: tone })),
];

export const wave = path('M-22 0q5.5-8 11 0t11 0t11 0t11 0', pen('#d8fff6', 1.3, { opacity: 0.45 }));

export const cloud = [
    path('M-70 8Q-92 8-116 16Q-60 20 40 17Q80 17 110 5Q76 8 62 4A16 16 0 0 0 34-8A24 24 0 0 0-10-14A18 18 0 0 0-42-4A16 16 0 0 0-70 8Z',
        { fill: linear(['#ffffff', '#dfe4f6']), stroke: '#8f7fb8', strokeWidth: 1.4, strokeLinejoin: 'round' }),
    path('M-10-14Q-2 2 10-2Q14-10 6-10M-42-4Q-36 8-26 4M34-8Q34 6 46 4', pen('#c9a24a', 1.4)),
];

/** An emblem as a painted figure. */
export const figure = (name, size, tone, grounded = true) => [
    grounded && footShadow(size * 0.5),
    at(0, -size * 0.44, emblem(name, size, { fill: linear([mix(tone, '#ffffff', 0.45), tone]), outline: 18, edge: ink })),
];
