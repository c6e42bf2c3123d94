// Skies, and the little scenes that stand behind emblems.
import { emblem } from './emblems.mjs';
import { radial, shadowed } from './paint.mjs';
import { chance, star } from './shapes.mjs';
import { at, circle, line, path, rect, times } from './svg.mjs';

/** Light, middle and dark tones. */
export const skies = {
    crimson: ['#ffb257', '#c0392b', '#490c1a'],
    lapis: ['#5b93ee', '#1d3c9a', '#0a1446'],
    turquoise: ['#5fdccb', '#0f7f88', '#06303f'],
    violet: ['#d986d6', '#67297f', '#220c3a'],
    green: ['#a9d772', '#2e7d4a', '#0b2e24'],
    amber: ['#ffdf7e', '#c9741a', '#55240a'],
    night: ['#6672b5', '#232653', '#090a1f'],
    sand: ['#f0cf94', '#a87543', '#472a17'],
};

function tonesOf(name) {
    if (!skies[name]) throw new Error(`there is no sky named "${name}"`);
    return skies[name];
}

export const skyFill = (name) => radial(tonesOf(name), { cy: 0.4, r: 0.7 });

/** A row of rounded hills from `top` down to `bottom`. */
export function hills(width, top, bottom, fill, random, count = 6) {
    const step = width / count;
    const humps = times(count, () => `q${step / 2} ${-step * (0.4 + random() * 0.7)} ${step} ${step * (random() - 0.5) * 0.35}`);
    return path(`M${-width / 2 - 1} ${bottom + 2}V${top}${humps.join('')}h2V${bottom + 2}Z`,
        { fill, stroke: '#ffd97a', strokeOpacity: 0.5, strokeWidth: 0.8 });
}

export const sparkles = (count, width, height, random, size = 2) => times(count, () =>
    at((random() - 0.5) * width, (random() - 0.5) * height,
        path(star(size * (0.5 + random()), 4, 0.3), { fill: '#ffe9a8', opacity: 0.35 + random() * 0.5 })));

/** A sky with rays, a halo and hills. The seed text varies the hills and the stars. */
export function sky(name, width, height, seed = name) {
    const [, middle, dark] = tonesOf(name);
    const [random, r] = [chance(seed), Math.min(width, height) / 2];
    return [
        rect(width, height, { fill: skyFill(name) }),
        path(star(r * 1.45, 20, 0.33), { fill: '#fff', opacity: 0.13 }),
        circle(r * 0.7, line('#ffe9a8', r / 55, { opacity: 0.45 })),
        at(0, -height * 0.2, sparkles(name === 'night' ? 26 : 9, width, height * 0.55, random, r / 30)),
        hills(width, height * 0.2, height / 2, middle, random),
        hills(width, height * 0.35, height / 2, dark, random),
    ];
}

/** A card's picture, 128 units square. The emblem stays inside what the arches of the frames leave open. */
export const cardPicture = (name, skyName) => [sky(skyName, 128, 128, name), at(0, 7, shadowed(2, emblem(name, 88)))];
