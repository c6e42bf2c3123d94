// The curtain: two leaves of a gate, and the seal where they meet.
import { emblem } from '../draw/emblems.mjs';
import { cornerVine, gilded, mosaic, pattern, pearls, rosette, wallTile, wire } from '../draw/ornament.mjs';
import { colour, evenGold, jewel, leftToRight, linear, radial, shadowed } from '../draw/paint.mjs';
import { arch, disc, star } from '../draw/shapes.mjs';
import { around, at, circle, faded, line, path, rect, scaled, sprite } from '../draw/svg.mjs';

const [width, height] = [672, 768];
const gateway = (grow) => arch(740 + 2 * grow, 1000 + 2 * grow, 244);

// Drawn as the whole gate around the origin, of which the left half is kept.
const gate = [
    rect(2 * width, height, { fill: pattern(64, wallTile()) }),
    rect(2 * width, height, { fill: colour.night, opacity: 0.3 }),
    shadowed(5, path(gateway(26), { fill: colour.teal })), pearls(gateway(13), 6, 15), wire(gateway(26), 5, colour.gold),
    path(gateway(0), { fill: radial(['#a82433', colour.crimson, '#3d0810'], { gradientUnits: 'userSpaceOnUse', cx: 0, cy: 0, r: 440 }) }),
    faded(0.16, path(gateway(0), { fill: mosaic({ ground: 'none' }) })),
    wire(gateway(0), 5, colour.gold),
    at(0, 10, faded(0.55, rosette(215, colour.gold, 1.4))),
    at(-356, 276, scaled([1.2, -1.2], cornerVine({ stem: colour.gold, leaf: '#35cbc0', flower: colour.ivory }))),
    rect(2 * width, height, { fill: radial(['#02051700', '#02051700', '#020517c0'], { r: 0.7 }) }),
    at(-8, 0, rect(16, height, { fill: linear(['#8a5716', '#fff3bd', '#e0ae45', '#6b420e'], leftToRight), stroke: colour.edge }), pearls('M0-380V384', 5, 20, '#6b420e')),
];

const seal = shadowed(3, [
    gilded(star(112, 16, 0.86)), circle(90, { fill: colour.teal, stroke: colour.edge }), around(32, circle(2.8, { cy: -82, fill: colour.paleGold })),
    circle(73, { fill: jewel('navy') }), path(star(72, 20, 0.33), { fill: '#fff', opacity: 0.13 }), wire(disc(73), 4), emblem('eagle-emblem', 112),
]);

// One repeat of the edge of the panels that close from above and below.
const lintel = [
    at(0, -32, wallTile()), at(0, 32, wallTile()),
    at(0, 50, rect(66, 28, { fill: evenGold }), rect(66, 19, { fill: colour.teal }), pearls('M-40 0H41', 6, 16), path('M-33-14H33', line(colour.edge))),
];

export default [
    sprite('Door/Leaf', [width, height], at(width / 2, 0, gate), { scale: 1.75, alone: true }),
    sprite('Door/Seal', [244, 244], seal, { alone: true }),
    sprite('Door/Lintel', [64, 128], lintel, { alone: true }),
];
