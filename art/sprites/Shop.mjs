// The bazaar: its stalls and awning, the niches in which wares and achievements stand, and the days of the calendar.
import { emblem } from '../draw/emblems.mjs';
import { gem, gilded, mosaic, pearls, rosette, wire } from '../draw/ornament.mjs';
import { colour, evenGold, leftToRight, linear, paper, radial, shadowed } from '../draw/paint.mjs';
import { sky } from '../draw/scenery.mjs';
import { arch, box, scooped, star } from '../draw/shapes.mjs';
import { at, circle, clipped, ellipse, faded, line, mirrored, path, rect, sprite, times } from '../draw/svg.mjs';

const skies = ['amber', 'turquoise', 'crimson', 'violet', 'green', 'lapis'];

const surround = (width, height) => [shadowed(2, gilded(arch(width, height))), path(arch(width - 8, height - 8), { fill: mosaic(), stroke: colour.edge })];
const view = (name, width, height) => [clipped(arch(width, height), sky(name, width, height)), wire(arch(width, height), 3)];

const niche = (name) => sprite(`Shop/Niche_${name}`, [248, 404], at(0, -3,
    surround(236, 388),
    at(0, -53, view(name, 204, 238)),
    at(0, 126, path(scooped(204, 108, 9), { fill: paper }), clipped(box(200, 104), faded(0.16, rosette(84))), wire(scooped(204, 108, 9), 2)),
), { page: 'Niche' });

const carpet = (width, height) => [
    rect(width, height, { fill: linear(['#9a1d2c', '#5c0c16']) }),
    [-1, 1].map((side) => [
        at(0, side * (height / 2 - 6), rect(width, 12, { fill: colour.teal }), pearls(`M${4 - width / 2} 0H${width / 2}`, 3.4, 8)),
        path(`M${-width / 2} ${side * (height / 2 - 12)}h${width}`, line(colour.gold, 1.5)),
    ]),
];

const stall = (name) => sprite(`Shop/Stall_${name}`, [168, 336], at(0, -3,
    surround(158, 322),
    at(0, -28, view(name, 132, 232)),
    at(0, 122, carpet(150, 68), wire(box(152, 68), 2)),
), { page: 'Stall' });

/** These two repeat sideways. */
const stripe = (x, fill) => at(x, 0,
    path('M-24-32H24V6A24 19 0 0 1-24 6Z', { fill: '#0005', transform: 'translate(0 6)' }),
    path('M-24-32H24V6A24 19 0 0 1-24 6Z', { fill }), rect(48, 38, { y: -32, fill: linear(['#000000a0', '#00000000']) }),
    path('M24 6A24 19 0 0 1-24 6', line(colour.gold, 2.5)), at(0, 11, path(star(6, 8, 0.6), { fill: colour.gold, stroke: colour.edge, strokeWidth: 0.5 })));
const awning = sprite('Shop/Awning', [96, 64], [stripe(-24, '#a81f2e'), stripe(24, '#f4e3b8')]);

const counter = sprite('Shop/Counter', [96, 76], [
    at(0, 4, carpet(96, 68)),
    times(3, (i) => at(i * 48 - 48, 4, path(star(i % 2 ? 17 : 11), { fill: i % 2 ? colour.lapis : colour.teal, stroke: colour.gold }), circle(4, { fill: colour.paleGold }))),
    at(0, -33, rect(96, 10, { fill: evenGold }), path('M-48 5h96M-48-4.5h96', line(colour.edge))),
]);

const glass = 'M-11-22H11L19 0L11 26H-11L-19 0Z';
const lantern = sprite('Shop/Lantern', [120, 200], [
    pearls('M0-100V-6', 3.4, 5, colour.gold),
    at(0, 36,
        circle(60, { fill: radial(['#ffd97a90', '#ffd97a00']) }),
        path(glass, { fill: linear(['#f09a2e', '#fff3bd', '#f09a2e'], leftToRight) }), wire(glass, 2), path('M-4-22L-7 0L-4 26M4-22L7 0L4 26M-19 0H19', line(colour.bronze, 1.2)),
        gilded('M-14-22Q-12-36 0-44Q12-36 14-22Z'), gilded('M-13 26H13L0 40Z')),
], { page: 'Stall' });

const showcase = sprite('Shop/Showcase', [332, 352], at(0, -3, surround(320, 338), at(0, 5, view('amber', 288, 298))), { page: 'Offer' });
const stage = sprite('Shop/Stage', [640, 300], [
    clipped(scooped(632, 292, 16), sky('night', 632, 292), ellipse(300, 60, { cy: 120, fill: radial(['#ffd97a70', '#ffd97a00']) })),
    wire(scooped(632, 292, 16), 3), mirrored(at(296, -126, gem(star, 9, 'turquoise'))),
], { page: 'Stage' });

const day = sprite('Shop/Day', [100, 102], [gilded(arch(94, 98)), at(0, 1, clipped(arch(87, 90), sky('turquoise', 88, 92)), path(arch(87, 90), line(colour.edge)))], { scale: 2.5, page: 'Offer' });

/** For the tiles that sell nothing. */
const signs = Object.entries({ Video: 'film-projector', Calendar: 'calendar', Gift: 'present', Friends: 'three-friends' })
    .map(([name, source]) => sprite(`Shop/${name}`, [144, 144], at(0, -3, shadowed(2, emblem(source, 128))), { page: 'Niche' }));

export default [skies.map(niche), skies.map(stall), awning, counter, lantern, showcase, stage, day, signs];
