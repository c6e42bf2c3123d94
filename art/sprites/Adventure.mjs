// What stands and moves on the map, and the pictures of the story cinema.
import { emblem } from '../draw/emblems.mjs';
import { gem, gilded, medallion, pearls, wire } from '../draw/ornament.mjs';
import { colour, gold, iron, jewel, linear, radial, shadowed } from '../draw/paint.mjs';
import { hills, sparkles } from '../draw/scenery.mjs';
import { chance, disc, shield, star } from '../draw/shapes.mjs';
import { around, at, circle, faded, line, mirrored, path, rect, scaled, sprite, times } from '../draw/svg.mjs';
import * as built from '../map/buildings.mjs';
import { cloud, cypress, dune, figure, flowers, palm, peak, tree } from '../map/nature.mjs';

const kinds = {
    Lesson: { shape: disc, r: 31, sign: 'open-book', tone: 'blue' },
    Battle: { shape: (r) => shield(r * 1.8, r * 2.1), r: 32, sign: 'crossed-sabres', tone: 'red' },
    Lord: { shape: star, r: 36, sign: 'crown', tone: 'violet' },
};

const icon = (name, ...body) => sprite(`Adventure/${name}`, [84, 84], at(0, -1, shadowed(2, body)));
const tick = at(20, 20, gem(disc, 13, 'green'), path('M-6 0L-2 5L6-5', line(colour.ivory, 3.4, { strokeLinecap: 'round' })));

const levelIcons = Object.entries(kinds).map(([name, { shape, r, sign, tone }]) => [
    icon(`${name}Closed`, gem(shape, r * 0.88, 'grey', iron), emblem('padlock', 28, { fill: '#d5dae6' })),
    icon(`${name}Open`, gem(shape, r, tone), emblem(sign, 38)),
    icon(`${name}Passed`, gem(shape, r, 'turquoise'), emblem(sign, 36), tick),
]);

const pin = 'M0 38C-8 24-27 12-27-10A27 27 0 0 1 27-10C27 12 8 24 0 38Z';
const pointer = (tone) => shadowed(1.5, gilded('M40 0L14-19V19Z'), gem(disc, 24, tone));

const pieces = [
    icon('Unknown', faded(0.85, circle(17, { fill: '#6b5a44' }), wire(disc(17), 2.5, iron)),
        path('M-5-4C-5-12 6-12 6-4C6 0 0 0 0 4M0 10v.1', line('#e9dcc0', 3.2, { strokeLinecap: 'round' }))),
    sprite('Adventure/Token', [68, 88], shadowed(2, gilded(pin), at(0, -10, medallion('mounted-knight', 22, jewel('amber'))))),
    sprite('Adventure/Marker', [112, 112], [circle(54, { fill: radial([[0.5, '#fffbe0'], [0.75, '#ffe9a8a0'], [1, '#ffe9a800']]) }),
        around(16, at(0, -46, gilded('M0-8L4 0L0 4L-4 0Z', gold))), pearls(disc(41), 2.5, 8, colour.crimson)]),
    sprite('Adventure/ArrowToLevel', [88, 64], pointer('red')),
    sprite('Adventure/ArrowToToken', [88, 64], pointer('amber')),
];

// The cinema shows the middle 1024 by 576 of a scene for certain, and its words cover what lies below y = 150.
const [width, height] = [1344, 768];

function scene(name, { sky, orb, rock, lands, night }, foreground) {
    const random = chance(name);
    const put = (x, y, size, ...body) => at(x, y, scaled(size, body));
    return sprite(`Cinema/${name}`, [width, height], [
        rect(width, height, { fill: linear(sky.map((tone, i) => [i * 0.28, tone])) }),
        night && at(0, -200, sparkles(160, width, 360, random, 2.4)),
        at(...orb, path(star(300, 24, 0.3), { fill: radial(['#fffbe070', '#fffbe000']) }), circle(44, { fill: night ? '#e9ecff' : '#fff3bd' })),
        faded(night ? 0.3 : 0.9, put(-340, -210, 1.1, cloud), put(420, -160, [-0.9, 0.9], cloud), put(40, -260, 0.7, cloud)),
        times(11, (i) => put(i * 135 - 680, 50 + (i % 2) * 16, 1.3, peak(random, 90 + random() * 70, rock, true))),
        lands.map((tone, i) => hills(width, 44 + i * 50, height / 2, tone, random, 30 - i * 8)),
        foreground(put, random),
        rect(width, height, { fill: radial(['#02051700', '#02051700', '#020517b0'], { r: 0.8 }) }),
    ], { scale: 1.25, alone: true });
}

const morning = { sky: ['#1c64b0', '#6fc9dc', '#ffe9b0'], orb: [-330, -130], rock: '#8f8fd0', lands: ['#8fbf6a', '#6fae5c', '#4a9450'] };
const noon = { sky: ['#2a7fb8', '#f3d9a0', '#f5a857'], orb: [250, -170], rock: '#d9976a', lands: ['#e9b866', '#efc578', '#dba456'] };
const dusk = { sky: ['#1a1a5c', '#a8507f', '#f7a04f'], orb: [-260, -70], rock: '#7a5fa8', lands: ['#8a6a6c', '#6a5064', '#44365a'], night: true };
const gloom = { sky: ['#05061c', '#232653', '#5a3a78'], orb: [340, -190], rock: '#55527f', lands: ['#35365f', '#282950', '#1a1b3c'], night: true };

const rider = figure('mounted-knight', 60, '#fff3cf');
const meadow = (put, random) => times(60, () => put(random() * width - width / 2, 110 + random() * 120, 1.6, flowers(random() < 0.5 ? '#cf2330' : '#fffdf0')));
const caravan = (put) => times(4, (i) => put(-380 + i * 105, 128 + (i % 2) * 6, 1.7, figure('camel', 56, '#c98a3c')));

const scenes = [
    scene('School', morning, (put, random) => [meadow(put, random), put(0, 130, 2.6, built.shrine()),
        mirrored(put(230, 135, 2.6, cypress(66)), put(360, 150, 3, tree(random, 20, '#f0b4cc', '#ffffff')), put(500, 170, 3.4, cypress(70)))]),
    scene('Caravan', noon, (put) => [put(-300, 70, 2, dune(200)), put(260, 90, 2.4, dune(220)), put(300, 84, 1.3, built.caravanserai), caravan(put),
        put(470, 150, 3, palm(66, -8)), put(-500, 160, 3.2, palm(64, 8)), put(70, 140, 1.9, rider)]),
    scene('Camp', dusk, (put) => [put(150, 110, 2.4, built.tent('#7d1420')), put(330, 140, 3, built.tent('#3a3548')), caravan(put),
        at(40, 120, circle(120, { fill: radial(['#ffb04090', '#ffb04000']) })), put(40, 150, 1.6, figure('campfire', 50, '#f08a1c')), put(480, 160, 3.2, palm(66, -8))]),
    scene('Cave', gloom, (put, random) => [put(120, 150, 1.7, peak(random, 230, '#77739f', true)), put(120, 130, 2.3, built.cave), put(-260, 140, 2.2, rider),
        mirrored(put(470, 190, 1.6, peak(random, 170, '#44426a')))]),
    scene('City', morning, (put, random) => [meadow(put, random), put(40, 120, 2, built.city), put(-370, 150, 2, rider), put(480, 170, 3.2, cypress(70))]),
];

export default [levelIcons, pieces, scenes];
