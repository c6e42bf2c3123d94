// The sand glass, and the hand that shows where to press.
import { gilded, wire } from '../draw/ornament.mjs';
import { colour, evenGold, linear, shadowed } from '../draw/paint.mjs';
import { box, star } from '../draw/shapes.mjs';
import { at, circle, line, mirrored, path, scaled, sprite, times, turned } from '../draw/svg.mjs';

const sand = linear(['#ffe68f', '#e08a12']);
const bulb = 'M-18-16C-18 2-4 8-2 16H2C4 8 18 2 18-16Z';
const upAndDown = (...body) => [body, scaled([1, -1], body)];

const sandGlass = [
    sprite('Widget/SandUpper', [36, 32], path(bulb, { fill: sand })),
    sprite('Widget/SandLower', [36, 32], scaled([1, -1], path(bulb, { fill: sand }))),
    sprite('Widget/SandGlass', [64, 96], [
        upAndDown(at(0, -17.5, scaled(1.1, path(bulb, { fill: '#bfe8ff30', stroke: '#d8f1ff', strokeWidth: 1.1 })),
            path('M-13-11Q-12-2-7 3', line('#ffffffb0', 1.8, { strokeLinecap: 'round' })))),
        mirrored(wire('M24-36V36', 2.6, colour.gold), at(24, 0, gilded(star(5, 4, 0.6)))),
        upAndDown(at(0, -39, gilded(box(58, 9, 4), evenGold))),
    ]),
];

/** The tip of the finger is at the origin. */
const hand = turned(-22, [
    path('M-6 6A6 6 0 0 1 6 6V23A5 5 0 0 1 16 25A5 5 0 0 1 25 28A4.5 4.5 0 0 1 33 32V46Q33 56 27 63H2Q-6 55-17 39Q-19 31-11 33L-6 38Z',
        { fill: linear(['#fffdf0', '#ffe19a']), stroke: colour.ink, strokeWidth: 2.2, strokeLinejoin: 'round' }),
    path('M6 23V33M16 25V34M25 28V36', line(colour.ink, 1.4, { strokeLinecap: 'round' })),
    at(14.5, 67, path(box(33, 12, 3), { fill: colour.turquoise, stroke: colour.ink, strokeWidth: 2.2 }), path(star(4, 8, 0.6), { fill: colour.paleGold })),
]);

/** Hovering, pressing, pressed with a ripple, and lifting. */
const poses = [{ size: 1.06 }, { size: 0.94, ripple: 12 }, { size: 0.92, ripple: 19 }, { size: 1, ripple: 25, fade: 0.45 }];
const posed = ({ size, ripple, fade = 1 }) => at(-30, -34,
    ripple && [circle(ripple, line(colour.ink, 6, { opacity: 0.35 * fade })), circle(ripple, line('#6ff5dd', 3.5, { opacity: fade }))],
    shadowed(2, scaled(size, hand)));

export default [
    sandGlass,
    sprite('Widget/Hand', [128, 128], posed(poses[0])),
    sprite('Widget/HandSheet', [256, 256], times(4, (i) => at((i % 2) * 128 - 64, (i >> 1) * 128 - 64, posed(poses[i])))),
];
