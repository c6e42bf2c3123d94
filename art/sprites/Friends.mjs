// The pictures of the friends page, the chat and the challenges.
import { emblem } from '../draw/emblems.mjs';
import { gem, gilded, mosaic, rosette, wire } from '../draw/ornament.mjs';
import { colour, evenGold, iron, linear, paper, radial, shadowed } from '../draw/paint.mjs';
import { portrait } from '../draw/portrait.mjs';
import { sky, skyFill } from '../draw/scenery.mjs';
import { arch, box, disc, star } from '../draw/shapes.mjs';
import { at, circle, clipped, faded, path, scaled, sprite, turned } from '../draw/svg.mjs';

const host = { headdress: 'cap', beard: 'short', hat: '#12a3a2', robe: '#7d1420', trim: '#e0ae45', gem: 'amber' };
const guest = { headdress: 'veil', female: true, hat: '#8b35b8', robe: '#1f6b3c', trim: '#f7e9c4', gem: 'turquoise' };

/** Two friends side by side in a tiled arch. */
const pair = shadowed(2, [
    gilded(arch(216, 196)), path(arch(208, 187, 1), { fill: mosaic(), stroke: colour.edge }),
    clipped(arch(184, 164, 5), [
        at(0, 5, sky('amber', 186, 168, 'Friends')),
        [[-38, 5, host], [38, -5, guest]].map(([x, tilt, look]) => at(x, 34, turned(tilt, scaled(0.92, shadowed(2, portrait(look)))))),
    ]),
    wire(arch(184, 164, 5), 3), at(0, -88, gem(star, 11, 'turquoise')),
]);

const seal = (name, skyName, sign) => sprite(`Friends/${name}`, [140, 140], shadowed(3, [
    gilded(star(62, 8, 0.8)), circle(46, { fill: skyFill(skyName) }), faded(0.3, rosette(45, '#ffe9a8')), wire(disc(46), 3),
    shadowed(1.5, emblem(sign, 68)),
]));

const unlit = [gilded(disc(11), iron), circle(8, { fill: radial(['#6c7392', '#23273d']) })];
/** By the number of a presence. */
const lamps = [unlit, gem(disc, 11, 'green'), gem(disc, 11, 'amber'), gem(star, 13, 'turquoise'), gem(disc, 11, 'red'), unlit];

const bubble = (name, fill) => sprite(`Friends/${name}`, [72, 56], [shadowed(1, path(box(66, 50, 13), { fill })), wire(box(66, 50, 13), 1.4, evenGold)], { border: 20 });

export default [
    sprite('Friends/Pair', [228, 212], pair),
    seal('Nobody', 'green', 'three-friends'), seal('Letter', 'turquoise', 'envelope'), seal('Duel', 'crimson', 'crossed-sabres'),
    lamps.map((lamp, i) => sprite(`Friends/Presence_${i}`, [28, 28], lamp)),
    bubble('Said', linear(['#d4fbf1', '#9fe0d6'])), bubble('Heard', paper),
];
