// The gates, seals and ornaments of the main menu.
import { emblem } from '../draw/emblems.mjs';
import { gem, gilded, glint, mosaic, pearls, rosette, wire } from '../draw/ornament.mjs';
import { colour, evenGold, jewel, jewels, linear, radial, shadowed } from '../draw/paint.mjs';
import { sky, skyFill } from '../draw/scenery.mjs';
import { arch, box, disc, star } from '../draw/shapes.mjs';
import { around, at, circle, clipped, ellipse, faded, line, mirrored, path, scaled, sprite, times, turned } from '../draw/svg.mjs';

/** A tiled arch with a view, for the two large ways out of the menu. */
const gate = (name, skyName, picture) => sprite(`MainMenu/${name}`, [184, 228], shadowed(3, [
    gilded(arch(168, 208)), path(arch(159, 198, 1), { fill: mosaic(), stroke: colour.edge }),
    clipped(arch(128, 168, 8), at(0, 8, sky(skyName, 170, 172, name), at(0, 4, shadowed(2, picture)))),
    wire(arch(128, 168, 8), 4), at(0, -96, gem(star, 12, 'red')),
]));

/** An emblem on an eight-pointed star, for the shelf at the foot of the menu. */
const seal = (name, skyName, emblemName) => sprite(`MainMenu/${name}`, [92, 92], shadowed(2, [
    gilded(star(41, 8, 0.8)), circle(30, { fill: skyFill(skyName) }), faded(0.14, path(star(30, 14, 0.35), { fill: '#fff' })), wire(disc(30), 2.2),
    shadowed(1, emblem(emblemName, 45)),
]));

/** The sun disc in the middle, around a picture of radius 60. */
const sun = (name, picture) => sprite(`MainMenu/${name}`, [212, 212], shadowed(3, [
    turned(11.25, gilded(star(92, 16, 0.8))), gilded(star(99, 16, 0.8)),
    circle(77, { fill: colour.teal }), wire(disc(77), 3), pearls(disc(69), 4.4, 9.85),
    clipped(disc(61), picture), wire(disc(61), 3.5),
    around(4, turned(45, at(0, -77, gem(star, 9, 'turquoise')))),
]));

/** The New Year's dish of sprouted wheat, tied with a red ribbon, between two painted eggs. */
function sabzeh() {
    const blade = (i) => path(`M${i * 1.5 - 24} 24Q${i * 1.7 - 27} -6 ${i * 2.4 - 38} ${(i * 7) % 11 - 38}`, line(jewels.green[i % 3], 2.4, { strokeLinecap: 'round' }));
    return [
        times(33, blade), at(0, 9, path(box(54, 8, 2), { fill: jewel('red'), stroke: colour.edge })), at(0, 9, gem(star, 7, 'red')),
        gilded('M-36 22H36Q30 40 0 40Q-30 40-36 22Z'), mirrored(at(40, 22, turned(14, emblem('easter-egg', 26)))),
    ];
}

const scarlet = linear(['#ffb257', '#e0402b']);
const goldfish = [
    path('M-12 0Q-24-16-33-13Q-27 0-33 13Q-24 16-12 0M-4-9Q0-21 11-11M0 9Q-1 19 9 10', { fill: '#ff8f57', stroke: '#7d1420', strokeWidth: 0.8 }),
    path('M-16 0Q2-21 24 0Q2 21-16 0Z', { fill: scarlet, stroke: '#7d1420' }), at(14, -2, circle(2.6, { fill: '#fff' }), circle(1.4, { fill: colour.ink })),
];

const spells = [['red', 'flame'], ['blue', 'snowflake-2'], ['amber', 'power-lightning'], ['turquoise', 'eagle-emblem'], ['green', 'scorpion'], ['violet', 'magic-lamp'], ['navy', 'tornado']];
const spell = ([tone, name], i) => sprite(`MainMenu/Spell_${i}`, [68, 68], [
    circle(34, { fill: radial([[0.45, `${jewels[tone][0]}c0`], [1, `${jewels[tone][0]}00`]]) }),
    circle(19, { fill: jewel(tone) }), wire(disc(19), 2.2), emblem(name, 26), glint(18),
]);

const shelf = [
    path(box(66, 76), { fill: linear(['#16307f', '#0a1446', '#050a2c']) }),
    at(0, -31, path(box(66, 13), { fill: colour.teal })), [-37, -24].map((y) => at(0, y, path(box(66, 2.6), { fill: evenGold }))), pearls('M-28-30.5H32', 3.6, 8),
    faded(0.3, at(0, 8, path(star(24), line(colour.gold, 0.8)), path(star(11, 8, 0.6), { fill: '#11788c' }))),
];

export default [
    gate('Adventure', 'amber', emblem('camel', 104)),
    gate('Camp', 'green', emblem('medieval-pavilion', 108)),
    seal('Shop', 'turquoise', 'shop'), seal('Packs', 'violet', 'locked-chest'), seal('Achievements', 'amber', 'ribbon-medal'),
    seal('Friends', 'green', 'three-friends'), seal('Leagues', 'lapis', 'podium-winner'), seal('Tournament', 'crimson', 'trophy-cup'),
    seal('News', 'crimson', 'scroll-unfurled'),
    sprite('MainMenu/Level', [92, 92], shadowed(2, [gilded(star(41, 8, 0.8)), circle(29, { fill: jewel('blue') }), wire(disc(29), 2.2), glint(28)])),
    sun('Center', [circle(62, { fill: skyFill('crimson') }), faded(0.35, rosette(60, '#ffe9a8')), at(0, -3, shadowed(2, emblem('crossed-sabres', 92)))]),
    sun('NowroozCenter', [sky('turquoise', 124, 124), at(0, -6, shadowed(1.5, sabzeh()))]),
    sprite('MainMenu/Goldfish', [84, 84], [
        circle(38, { fill: radial([[0.6, '#8bf5e430'], [1, '#d9fffab0']]), stroke: '#e9fffc', strokeWidth: 1.2 }),
        at(3, 2, scaled(0.92, goldfish)), ellipse(12, 5, { cx: -12, cy: -26, fill: '#fff', opacity: 0.55 }),
    ]),
    spells.map(spell),
    sprite('MainMenu/Shelf', [64, 76], shelf, { alone: true }),
];
