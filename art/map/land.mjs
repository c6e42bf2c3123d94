// The land of the adventure, from its top left corner: the ground, and everything that stands on it.
import { mosaic, pearls, rosette, wire } from '../draw/ornament.mjs';
import { colour, evenGold, jewel, radial } from '../draw/paint.mjs';
import { box, chance, disc, polygon, star } from '../draw/shapes.mjs';
import { around, at, circle, clipped, ellipse, faded, line, path, rect, scaled, times } from '../draw/svg.mjs';
import * as built from './buildings.mjs';
import { cloud, cypress, dune, figure, flowers, ink, inked, knoll, palm, peak, pen, pick, tree, wave } from './nature.mjs';
import { levels, roads } from './roads.mjs';

export const [width, height] = [2800, 2100];
const random = chance('the land');

/** Points on a smooth line through the given ones, with a little wobble. */
function flowing(corners, wobble = 0) {
    const corner = (i) => corners[Math.min(Math.max(i, 0), corners.length - 1)];
    const spline = (a, b, c, d, t) => b + 0.5 * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
    return times((corners.length - 1) * 20 + 1, (step) => {
        const [i, t] = [Math.floor(step / 20), (step % 20) / 20];
        return [0, 1].map((axis) => spline(...[-1, 0, 1, 2].map((k) => corner(i + k)[axis]), t) +
            wobble * (Math.sin(step * 0.37 + axis * 2) + 0.5 * Math.sin(step * 0.83 + axis)));
    });
}
const through = (points) => polygon(points).slice(0, -1);

const seas = [
    [[600, -180], [700, 150], [860, 330], [1120, 420], [1400, 470], [1640, 380], [1880, 330], [2020, 170], [2100, -180]],
    [[-180, 1770], [200, 1810], [470, 1870], [760, 1800], [1040, 1770], [1320, 1840], [1600, 1750], [1860, 1800], [2150, 1880], [2480, 1850], [2980, 1910], [2980, 2300], [-180, 2300]],
    [[330, 330], [430, 300], [480, 390], [440, 500], [340, 520], [290, 430], [330, 330]],
].map((shore) => flowing(shore, 6));

const rivers = [
    [[330, 980], [400, 1130], [350, 1280], [460, 1420], [440, 1530], [420, 1680], [440, 1890]],
    [[1130, 690], [1190, 850], [1150, 1030], [1090, 1160], [1000, 1260], [960, 1460], [900, 1620], [930, 1800]],
    [[1640, 720], [1700, 600], [1660, 490], [1660, 350]],
    [[2560, 1210], [2620, 1380], [2560, 1540], [2600, 1700], [2540, 1880]],
].map((course) => flowing(course, 5));

const contains = (outline, [x, y]) => outline.filter((a, i) => {
    const b = outline.at(i - 1);
    return a[1] > y !== b[1] > y && x < a[0] + ((y - a[1]) * (b[0] - a[0])) / (b[1] - a[1]);
}).length % 2 === 1;
const isAtSea = (point) => seas.some((sea) => contains(sea, point));
const isNear = (points, [x, y], distance) => points.some((p) => (p[0] - x) ** 2 + (p[1] - y) ** 2 < distance ** 2);

const compass = [circle(92, { fill: '#0e1f5c', opacity: 0.55 }), rosette(88, colour.paleGold), wire(disc(92), 3),
    path(star(76, 8, 0.3), inked('#17aeb0')), around(4, path('M0-112L15-15L0 0Z', inked('#b47f26')), path('M0-112L-15-15L0 0Z', inked('#fff3bd'))),
    circle(13, inked(jewel('red')))];

/** [x, y, the room that it needs, its drawing] */
const landmarks = [
    [265, 1500, 85, built.shrine()], [570, 1595, 45, built.tent('#17aeb0')], [790, 1510, 45, built.tent('#cf2330')], [835, 1560, 40, built.tent('#22449e')],
    [545, 1330, 35, built.watchtower], [820, 1190, 70, built.village], [1140, 1345, 85, built.shrine('#e0ae45')], [190, 1690, 70, built.village],
    [1235, 1660, 50, built.tent('#3a3548')], [1420, 1645, 50, built.tent('#7d1420')], [1670, 1262, 110, built.caravanserai], [1375, 965, 165, built.city],
    [2400, 1560, 115, built.fortress()], [1975, 1385, 75, built.ruins], [525, 695, 100, built.garden()], [930, 850, 35, built.watchtower],
    [1925, 870, 70, built.village], [700, 1745, 70, built.village], [1130, 520, 70, built.village], [210, 640, 90, scaled(0.8, built.fortress('#e2a877'))],
    [2620, 1790, 70, built.village], [2375, 418, 60, built.cave], [2376, 385, 130, peak(random, 230, '#77739f', true)],
    [1570, 800, 150, peak(random, 250, '#8f8fd0', true)], [2345, 960, 120, peak(random, 200, '#d98f9a', true)],
    [2345, 961, 0, at(0, -186, figure('eagle-emblem', 104, '#17aeb0', false))],
    ...times(4, (i) => [1660 + i * 50, 1540 + i * 14, 34, figure('camel', 46, '#c98a3c')]),
    [2170, 1330, 34, figure('scorpion', 42, '#8a2a1a')], [2150, 1700, 30, figure('desert-skull', 36, '#fff3cf')], [700, 1080, 36, figure('deer', 50, '#c9803c')],
    [2110, 650, 36, figure('feline', 54, '#e08a12')], [2600, 720, 70, figure('sea-dragon', 110, '#cf2330')],
    [1080, 250, 60, built.ship('#cf2330')], [1700, 190, 60, scaled([-0.85, 0.85], built.ship('#22449e'))], [1150, 1960, 60, built.ship('#17aeb0')],
    [620, 1985, 60, scaled([-0.9, 0.9], built.ship('#cf2330'))], [1720, 1965, 70, figure('sea-serpent', 104, '#58b85a', false)],
    [2430, 1968, 90, scaled(0.72, compass)], [1380, 290, 60, figure('sperm-whale', 92, '#a9c4ee', false)], [2120, 2010, 40, figure('dolphin', 52, '#cfe4ff', false)],
];

const standing = landmarks.map(([x, y, room, body]) => ({ x, y, room, body }));
const [places, ways, banks] = [levels.map(({ at: place }) => place), roads.flat(), [...rivers, ...seas].flat()];

/** Tries `count` places in an ellipse. A thing is `tall`, and keeps `room` from what stands already. */
function scatter([cx, cy, rx, ry], count, room, tall, draw, atSea = false) {
    for (let i = 0; i < count; i++) {
        const [turn, far] = [random() * 2 * Math.PI, Math.sqrt(random())];
        const [x, y] = [cx + rx * far * Math.cos(turn), cy + ry * far * Math.sin(turn)].map(Math.round);
        const [middle, reach] = [[x, y - tall * 0.35], Math.max(tall * 0.55, room)];
        const crowds = (other) => Math.hypot(other.x - x, (other.y - other.room * 0.3 - y) * 1.25) < other.room + room;
        if (isAtSea([x, y]) !== atSea || isNear(places, middle, reach + 62) || isNear(ways, middle, reach + 12) ||
            isNear(banks, middle, reach + (atSea ? 24 : 12)) || standing.some(crowds)) continue;
        standing.push({ x, y, room, body: draw() });
    }
}

const between = (low, high) => low + random() * (high - low);
const range = (area, count, tall, tones, snowy) => scatter(area, count, tall * 0.24, tall, () => peak(random, tall * between(0.75, 1.2), pick(random, tones), snowy));
const wood = (area, count, tones, fruits = [undefined]) => scatter(area, count, 11, 42,
    () => (random() < 0.22 ? cypress(between(44, 62)) : tree(random, between(14, 20), pick(random, tones), pick(random, fruits))));
const everywhere = [1400, 1050, 1900, 1450];

range([1500, 720, 620, 95], 260, 120, ['#8f8fd0', '#a58fc9', '#7fa3cf'], true);
range([2450, 330, 330, 230], 160, 130, ['#77739f', '#6a6f9c', '#8b83b0'], true);
range([2450, 960, 330, 210], 90, 110, ['#d98f9a', '#c98aa8', '#dba07f'], true);
[[260, 930, 220, 100], [560, 1010, 200, 70], [820, 740, 170, 130], [940, 1060, 130, 70]].forEach((area) => range(area, 50, 92, ['#d9976a', '#cf8a7f', '#c9a06a']));
range([200, 200, 330, 130], 60, 105, ['#7fb0b8', '#8f9fcf'], true);
range([1750, 1690, 260, 40], 30, 60, ['#d9976a', '#c98a5c']);
wood([1950, 540, 400, 190], 1300, ['#2e8b4a', '#1f7a55', '#4a9a3c']);
wood([1200, 540, 480, 90], 420, ['#2e8b4a', '#4a9a3c']);
wood([500, 680, 300, 190], 420, ['#e89ac0', '#b06ac9', '#3f9a62', '#f3c0d8'], ['#ffffff', '#ffe3f0']);
wood([200, 1270, 190, 150], 130, ['#4a9a3c', '#d9a030', '#6fae45'], [undefined, '#cf2330']);
wood([620, 1480, 560, 300], 210, ['#4a9a3c', '#6fae45', '#f0b4cc'], [undefined, '#cf2330', '#fff3cf']);
wood([1380, 1020, 380, 170], 90, ['#4a9a3c', '#2e8b4a'], [undefined, '#f08a1c']);
[[1660, 1350, 190, 110], [1300, 1760, 900, 60], [2580, 1600, 130, 260]].forEach((area) => scatter(area, 80, 14, 54, () => palm(between(50, 68), between(-10, 10))));
scatter([2080, 1480, 620, 330], 330, 36, 20, () => dune(between(90, 160)));
scatter(everywhere, 620, 30, 26, () => knoll(between(26, 44), '#b9a05a'));
scatter([750, 1150, 1100, 900], 1100, 9, 10, () => flowers(pick(random, [undefined, undefined, '#cf2330', '#fffdf0', '#8b35b8'])));
scatter(everywhere, 2600, 26, 6, () => wave, true);

const clouds = [[1330, 640, 0.9], [1760, 690, -0.75], [2200, 250, 1], [2580, 500, -0.9], [2520, 850, 0.8], [700, 900, -0.7], [380, 150, 0.9], [1480, 110, -1.1], [330, 1950, 0.8]]
    .map(([x, y, size]) => ({ x, y, body: faded(0.93, scaled([size, Math.abs(size)], cloud)) }));

/** Far ones first. None reaches further than 280 units from its place. */
export const things = [...standing.sort((a, b) => a.y - b.y), ...clouds];

const wash = ([cx, cy, rx, ry, tone]) => ellipse(rx, ry, { cx, cy, fill: radial([[0, tone], [0.55, `${tone}d0`], [1, `${tone}00`]]) });
const washes = [
    [600, 1480, 900, 520, '#b4cc74'], [1380, 1020, 520, 300, '#bdd07c'], [1550, 500, 1150, 330, '#6fae62'], [450, 600, 560, 460, '#9cc48a'],
    [2100, 1480, 760, 440, '#efbd6c'], [2470, 330, 520, 420, '#9a98bd'], [2450, 950, 460, 300, '#e0b39a'], [1640, 1330, 230, 140, '#a9c86c'],
    [2020, 1500, 230, 110, '#fffaf0'], [2590, 1620, 170, 320, '#b9c873'],
];

const beach = (shore) => path(polygon(shore), line('#f9edc0', 40, { opacity: 0.85 }));
const shallows = (shore) => [[190, '#1a7ca6'], [130, '#1e92b0'], [80, '#2aa9b8'], [38, '#5cc9c4'], [12, '#b9f2e2']].map(([size, tone]) => path(polygon(shore), line(tone, size)));

const river = (course, [extra, tone]) => times(course.length - 1, (i) => path(through(course.slice(i, i + 2)), pen(tone, extra + 4 + (14 * i) / course.length)));

const field = (tone, i) => at((i % 3) * 46 + (i >> 1) * 6, Math.floor(i / 3) * 28,
    path('M0 0h42l-8 24h-42Z', { fill: tone, stroke: '#6b6a2c', strokeOpacity: 0.6 }), path('M-2 6h42M-4 12h42M-6 18h42', line('#6b6a2c', 0.7, { opacity: 0.4 })));
const farm = ['#e6c85c', '#8fb850', '#d9b04a', '#a3c45c', '#edd67a', '#7fae4c'].map(field);

function bridges() {
    const water = rivers.flat();
    const crossing = (road) => road.findIndex((point) => isNear(water, point, 8));
    return roads.filter((road) => crossing(road) > 3).map((road) => through(road.slice(crossing(road) - 3, crossing(road) + 6)))
        .map((d) => [path(d, line(ink, 25)), path(d, line('#c9955a', 22)), path(d, line('#7a4a1e', 22, { strokeDasharray: '1 5' }))]);
}

export const soil = [at(width / 2, height / 2, rect(width, height, { fill: '#e6d296' })), washes.map(wash)];

/** What lies flat on the soil: fields, waters and roads. */
export const ground = [
    at(690, 1400, farm), at(1440, 1075, scaled(0.8, farm)), at(130, 1560, scaled(0.8, farm)),
    seas.map(beach),
    [[16, '#8fbf6a70'], [2.4, '#2c5a66'], [0, '#48b9c4'], [-6, '#8fe0d8']].map((layer) => rivers.map((course) => river(course, layer).filter((_, i) => layer[0] >= 0 || i > 30))),
    seas.map((shore) => [clipped(polygon(shore), path(polygon(shore), { fill: '#17699c' }), shallows(shore)), path(polygon(shore), line('#2c4a56', 1.6))]),
    [pen('#6b4420', 17, { opacity: 0.55 }), pen('#fbefc8', 14)].map((style) => roads.map((road) => path(through(road), style))),
    bridges(), roads.map((road) => path(through(road), pen('#a8322a', 4, { strokeDasharray: '0 11' }))),
    places.map((place) => at(...place, ellipse(46, 30, { cy: 12, fill: '#fbefc8', stroke: '#6b4420', strokeOpacity: 0.55, strokeWidth: 1.5 }))),
];

export const border = at(width / 2, height / 2,
    path(box(width - 30, height - 30), line(mosaic(), 32, { strokeLinejoin: 'miter' })), wire(box(width - 66, height - 66), 4, evenGold), pearls(box(width - 82, height - 82), 4, 11));
