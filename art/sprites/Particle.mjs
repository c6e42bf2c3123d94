// White shapes for particles and flashes, to be tinted.
import { emblem } from '../draw/emblems.mjs';
import { rosette } from '../draw/ornament.mjs';
import { blurred, leftToRight, linear, radial } from '../draw/paint.mjs';
import { chance, drop, star } from '../draw/shapes.mjs';
import { around, circle, ellipse, line, path, rect, sprite, times } from '../draw/svg.mjs';

const white = { fill: '#fff' };
const fading = radial([[0, '#ffffff'], [0.25, '#ffffffb0'], [0.6, '#ffffff30'], [1, '#ffffff00']]);
const particle = (name, body, size = 32, scale = 2) => sprite(`Particle/${name}`, [size, size], body, { scale });

function smoke() {
    const random = chance('smoke');
    return blurred(3, times(16, () => circle(7 + random() * 7, { cx: (random() - 0.5) * 26, cy: (random() - 0.5) * 26, ...white, opacity: 0.3 })));
}

const rays = radial(['#ffffff', '#ffffff70', '#ffffff00'], { gradientUnits: 'userSpaceOnUse', cx: 0, cy: 0, r: 126 });

export default [
    particle('Glow', circle(32, { fill: fading }), 64),
    particle('Dot', blurred(1, circle(12, white))),
    particle('Spark', [circle(18, { fill: fading }), path(star(31, 4, 0.13), white)], 64),
    particle('Star', path(star(15, 8, 0.55), white)),
    particle('Ring', [blurred(3, circle(53, line('#fff', 6))), circle(54, line('#fff', 2))], 128),
    particle('Smoke', smoke(), 64),
    particle('Flame', blurred(1.6, path('M2-27C4-12 17-4 16 10A16 16 0 0 1-16 10C-17 0-10-4-8-13C-5-9-1-14 2-27Z', white)), 64),
    particle('Drop', path(drop(11), white)),
    particle('Shard', [path('M0-15L7 2L-1 15L-6-3Z', { fill: '#ccc' }), path('M0-15L7 2L-1 15Z', white)]),
    particle('Leaf', path('M0 15C-11 5-9-7 0-15C9-7 11 5 0 15Z', white)),
    particle('Confetti', rect(12, 7, white), 16),
    particle('Plus', path('M-10 0H10M0-10V10', line('#fff', 8, { strokeLinecap: 'round' }))),
    particle('Bubble', [circle(14, { fill: radial(['#ffffff00', '#ffffff20', '#ffffffd0']) }), ellipse(4, 2.5, { cx: -4, cy: -7, ...white })]),
    particle('Snow', emblem('snowflake-2', 30, { ...white, outline: 0 })),
    particle('Feather', emblem('feather', 30, { ...white, outline: 0 })),
    particle('Slash', blurred(0.6, path('M-58 40Q-20-40 58-44Q-6-22-58 40Z', white)), 128, 1.5),
    particle('Rays', around(14, path('M0 0L-15-127H15Z', { fill: rays })), 256, 1.5),
    particle('Sigil', [rosette(92, '#fff', 1.6), circle(94, line('#fff', 2))], 192),
    sprite('Particle/Streak', [64, 16], ellipse(32, 8, { fill: fading })),
    sprite('Particle/Beam', [16, 16], rect(16, 16, { fill: linear(['#ffffff00', '#ffffff', '#ffffff00']) }), { alone: true }),
    sprite('Particle/Trail', [64, 16], blurred(1, path('M-30 0L24-5A5 5 0 0 1 24 5Z', { fill: linear(['#ffffff00', '#ffffff'], leftToRight) }))),
];
