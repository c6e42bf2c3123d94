// The niche, arrows and steps of the league's screens.
import { emblem } from '../draw/emblems.mjs';
import { gem, gilded, mosaic, wire } from '../draw/ornament.mjs';
import { colour, jewel, linear, shadowed, silver } from '../draw/paint.mjs';
import { sky, skyFill } from '../draw/scenery.mjs';
import { arch, box, disc, star } from '../draw/shapes.mjs';
import { at, circle, clipped, faded, path, sprite, turned } from '../draw/svg.mjs';

const arrow = (name, tone, degrees) => sprite(`Leaderboard/${name}`, [36, 36], shadowed(1, turned(degrees,
    path('M0-14L14 2H6V13H-6V2H-14Z', { fill: jewel(tone), stroke: colour.ink, strokeWidth: 1.5, strokeLinejoin: 'round' }))));

export default [
    sprite('Leaderboard/Niche', [244, 236], shadowed(3, [
        gilded(arch(228, 220)), path(arch(219, 210, 1), { fill: mosaic(), stroke: colour.edge }),
        clipped(arch(184, 178, 9), at(0, 9, sky('night', 200, 190))), wire(arch(184, 178, 9), 4), at(0, -100, gem(star, 12, 'turquoise')),
    ])),
    arrow('Climbing', 'green', 0),
    arrow('Falling', 'red', 180),
    sprite('Leaderboard/Stable', [36, 36], path(box(18, 6, 3), { fill: silver, stroke: colour.ink })),
    sprite('Leaderboard/Pillar', [116, 300], [
        path(arch(108, 292), { fill: linear(['#2a55b5', '#12276e', '#0a1446']) }), wire(arch(108, 292), 2),
        faded(0.16, at(0, -76, path(star(52, 16, 0.4), { fill: '#fff' }))),
    ]),
    sprite('Leaderboard/Outside', [92, 92], shadowed(2, [
        gilded(star(41, 8, 0.8)), circle(30, { fill: skyFill('violet') }), wire(disc(30), 2.2), shadowed(1, emblem('world', 44)),
    ])),
];
