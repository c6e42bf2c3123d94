// Tile work, gilding and gems.
import { emblem } from './emblems.mjs';
import { colour, gold, jewel, jewels, navy } from './paint.mjs';
import { disc, polar, polygon, star } from './shapes.mjs';
import { around, at, circle, define, ellipse, group, inFourCorners, line, path, rect, scaled, times, turned } from './svg.mjs';

/** A fill that repeats a square drawing. */
export const pattern = (size, ...body) =>
    define('pattern', { x: -size / 2, y: -size / 2, width: size, height: size, patternUnits: 'userSpaceOnUse' }, at(size / 2, size / 2, body));

/** One large star-and-cross tile, 64 units square. */
export function wallTile({ ground = colour.lapis, stars = '#16307f', heart = '#11788c', trim = '#c69b3f' } = {}) {
    return [
        rect(66, 66, { fill: ground }),
        path(star(32), { fill: stars, stroke: trim, strokeOpacity: 0.55 }),
        path(star(15, 8, 0.6), { fill: heart }),
        circle(3.5, { fill: trim }),
        inFourCorners(at(32, 32, path(star(9, 4, 0.33), { fill: trim, opacity: 0.5 }))),
    ];
}

/** The fine mosaic of card frames, as a fill. */
export const mosaic = ({ ground = '#14296f', trim = '#d8ad4c', dot = '#35cbc0' } = {}) =>
    pattern(16, rect(18, 18, { fill: ground }), path(star(8, 8, 0.62), line(trim, 0.6)), circle(1.7, { fill: dot }));

/** An outline filled with metal. */
export const gilded = (d, metal = gold) => path(d, { fill: metal, fillRule: 'evenodd', stroke: colour.edge, strokeLinejoin: 'round' });

/** A metal wire along an outline, with a dark edge on both sides. */
export const wire = (d, width, metal = gold) => [path(d, line('#2b1804', width + 2)), path(d, line(metal, width))];

/** Beads along an outline. */
export const pearls = (d, size = 4, spacing = 10, fill = colour.paleGold) =>
    path(d, line(fill, size, { strokeDasharray: `0 ${spacing}`, strokeLinecap: 'round' }));

/** The highlight on a gem of the given radius. */
export const glint = (r) => ellipse(r * 0.42, r * 0.23, { cx: -r * 0.2, cy: -r * 0.48, fill: '#fff', opacity: 0.35 });

/** A polished gem in a metal setting. `shape` gives the outline for a radius, like `star`, `drop` or `disc`. */
export const gem = (shape, r, tone, metal = gold) =>
    [gilded(shape(r), metal), path(shape(r * 0.82), { fill: jewel(tone), stroke: '#0006', strokeWidth: r / 30 }), glint(r * 0.82)];

/** A cut stone with facets, lit from the upper left. */
export function cutStone(r, sides, tone) {
    const [light, middle, dark] = jewels[tone];
    const corner = (radius, i) => polar(radius, i / sides);
    const facet = (i) => {
        const lit = Math.cos(((i + 0.5) / sides + 0.12) * 2 * Math.PI);
        const d = polygon([corner(r, i), corner(r, i + 1), corner(r * 0.55, i + 1), corner(r * 0.55, i)]);
        return path(d, { fill: lit > 0 ? light : dark, opacity: Math.abs(lit) * 0.9 });
    };
    const ring = (radius) => polygon(times(sides, (i) => corner(radius, i)));
    return [
        path(ring(r), { fill: middle, stroke: dark, strokeWidth: r / 14, strokeLinejoin: 'round' }),
        times(sides, facet),
        path(ring(r * 0.55), { fill: jewel(tone), stroke: light, strokeOpacity: 0.7, strokeWidth: r / 28 }),
    ];
}

/** An emblem on a round enamel plate. */
export const medallion = (name, r, fill = navy, metal = gold) =>
    [circle(r, { fill }), wire(disc(r), Math.max(2, r / 8), metal), name && emblem(name, r * 1.3)];

/** The sun medallion of a carpet, in thin lines. */
export function rosette(r, stroke = '#8b5e1c', width = 1) {
    return group(line(stroke, width),
        path(star(r, 16, 0.87)), path(star(r * 0.94, 16, 0.87)), path(star(r * 0.68, 16, 0.7)), path(star(r * 0.24)),
        around(16, ellipse(r * 0.085, r * 0.24, { cy: -r * 0.57 })));
}

/** A spiral tendril with leaves and a flower at its heart. */
export function tendril(r, { stem = colour.bronze, leaf = '#1c8b86', flower = '#b2302e' } = {}) {
    const along = (t) => polar(r * (1 - 0.72 * t), 0.72 + 1.6 * t);
    const leafAt = (t) => at(...along(t), turned(222 + 576 * t, scaled(0.45 + r / 62, path('M0 0q4-8 12-6q-3 8-12 6', { fill: leaf }))));
    return [
        path(polygon(times(60, (i) => along(i / 59))).slice(0, -1), line(stem, 1.5)),
        times(7, (i) => leafAt(i * 0.095)),
        path(star(r * 0.3, 8, 0.6), { fill: flower }),
    ];
}

/** Three tendrils that fill an upper left corner at the origin, about 125 units each way. */
export const cornerVine = (tones) =>
    [at(42, 44, tendril(34, tones)), at(104, 26, turned(130, tendril(19, tones))), at(24, 104, turned(115, tendril(17, tones)))];
