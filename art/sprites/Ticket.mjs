// The ticket league: its banner, the plaque in the main menu, the pictures of its rules and the frames of its ranks.
import { emblem } from '../draw/emblems.mjs';
import { gem, gilded, glint, mosaic, pearls, rosette, wire } from '../draw/ornament.mjs';
import { colour, copper, evenGold, gold, ivory, jewel, linear, shadowed, silver } from '../draw/paint.mjs';
import { sky, skyFill } from '../draw/scenery.mjs';
import { arch, box, cartouche, disc, scooped, star } from '../draw/shapes.mjs';
import { at, circle, clipped, faded, mirrored, path, scaled, sprite, turned } from '../draw/svg.mjs';

const ticket = (tone) => shadowed(1, gilded(scooped(62, 38, 6)), path(scooped(55, 31, 6), { fill: jewel(tone), stroke: colour.edge }),
    mirrored(pearls('M17-11V12', 2, 4.4)), path(star(11, 8, 0.6), { fill: ivory, stroke: colour.edge }));

const fan = [at(-24, 4, turned(-28, ticket('blue'))), at(24, 4, turned(28, ticket('turquoise'))), at(0, -2, ticket('red'))];

const banner = sprite('Ticket/Banner', [236, 324], at(0, -3, shadowed(3, [
    gilded(arch(220, 304)), path(arch(211, 294, 1), { fill: mosaic(), stroke: colour.edge }),
    clipped(arch(180, 262, 8), at(0, 8, sky('crimson', 266, 266, 'ticket'), faded(0.3, at(0, -16, rosette(82, '#ffe9a8'))))),
    at(0, -8, shadowed(2, emblem('laurels', 164))), at(0, -14, shadowed(2, emblem('trophy-cup', 88))), at(0, 82, scaled(1.35, fan)),
    wire(arch(180, 262, 8), 4), at(0, -142, gem(star, 14, 'turquoise')),
])));

const plaque = sprite('Ticket/Plaque', [288, 96], at(0, -2, shadowed(2, [
    at(14, 0, gilded(scooped(248, 74, 10), evenGold), path(scooped(240, 66, 10), { fill: linear(['#b3202f', '#5a0914']), stroke: colour.edge })),
    pearls('M124-20V22', 3, 8),
    at(-98, 0, gilded(star(43, 12, 0.84)), circle(32, { fill: skyFill('lapis') }), wire(disc(32), 2), scaled(0.86, turned(-16, ticket('red')))),
])));

/** A small view for one of the rules. */
const rule = (name, skyName, picture) => sprite(`Ticket/${name}`, [210, 146], [
    clipped(scooped(200, 136, 14), sky(skyName, 204, 140, name)), wire(scooped(200, 136, 14), 3), at(0, -2, shadowed(2, picture)),
]);

const rank = (name, size, body) => sprite(`Ticket/${name}`, [size, size], body, { scale: 3 });
const medal = ([metal, tone], i) => rank(`Rank_${i + 1}`, 40, [gilded(star(19.5), metal), circle(12.5, { fill: jewel(tone), stroke: colour.edge }), glint(12)]);

const gift = sprite('Ticket/Gift', [76, 76], at(0, -1, shadowed(1.2, [
    gilded(star(35, 8, 0.8)), circle(26, { fill: skyFill('violet') }), wire(disc(26), 2), emblem('present', 38),
])), { scale: 4 });

// Lies over the battle button, and has its shape.
const shut = sprite('Ticket/ButtonShut', [160, 60], at(0, -1, path(cartouche(141, 41), { fill: linear(['#7d8294', '#3a3e4d']) })), { border: [36, 0, 36, 0] });

export default [
    banner, plaque, gift, shut,
    rule('Enter', 'turquoise', scaled(1.5, fan)), rule('Climb', 'lapis', emblem('podium-winner', 104)), rule('Win', 'amber', emblem('open-treasure-chest', 104)),
    rank('Rank', 36, [path(box(34, 28, 9), { fill: '#060d3390' }), wire(box(33, 27, 9), 0.6, evenGold)]),
    [[gold, 'red'], [silver, 'blue'], [copper, 'green']].map(medal),
];
