// The heroes, numbered by their type, and the other characters of the story.
import { emblem } from '../draw/emblems.mjs';
import { gilded, glint, medallion, mosaic, pearls, rosette, wire } from '../draw/ornament.mjs';
import { blurred, colour, gold, linear, shadowed } from '../draw/paint.mjs';
import { portrait } from '../draw/portrait.mjs';
import { sky, skyFill } from '../draw/scenery.mjs';
import { arch, chance, disc, polar, star } from '../draw/shapes.mjs';
import { at, circle, clipped, line, path, rect, scaled, sprite, times } from '../draw/svg.mjs';

const [white, grey, auburn] = ['#ece8e0', '#9a96a0', '#7a3418'];

const heroes = [
    { sky: 'night', symbol: 'sun', ability: 'sun', looks: [] },
    {
        sky: 'green', symbol: 'high-shot', ability: 'broadhead-arrow',
        looks: [
            { headdress: 'cap', beard: 'short', hat: '#a8672b', robe: '#1f6b3c', trim: '#a8672b', behind: 'quiver', gem: 'green' },
            { headdress: 'hood', beard: 'pointed', hat: '#2c6e3f', robe: '#6b4020', hair: auburn, stern: true, armour: 'gold', sky: 'amber' },
        ],
    },
    {
        sky: 'turquoise', symbol: 'lotus', ability: 'healing',
        looks: [
            { headdress: 'veil', female: true, robe: '#f4ecd8', trim: '#12a3a2', gem: 'turquoise' },
            { headdress: 'tiara', beard: 'long', hair: white, hat: '#12a3a2', robe: '#f4ecd8', trim: '#e08a12', gem: 'amber', sky: 'amber' },
        ],
    },
    {
        sky: 'lapis', symbol: 'crystal-ball', ability: 'fire-spell-cast',
        looks: [
            { headdress: 'turban', beard: 'long', hair: white, robe: '#2a4fc0', trim: '#67297f', gem: 'blue' },
            { headdress: 'turban', beard: 'pointed', hat: '#7a35a0', robe: '#16193f', trim: '#12a3a2', stern: true, gem: 'turquoise', sky: 'turquoise' },
        ],
    },
    {
        sky: 'crimson', symbol: 'crossed-sabres', ability: 'round-shield',
        looks: [
            { headdress: 'horned', beard: 'forked', hair: auburn, robe: '#d9821e', trim: '#7d1420', stern: true, armour: 'steel' },
            { headdress: 'helmet', beard: 'moustache', hat: '#cf2330', robe: '#9a1d2c', trim: '#1d3c9a', stern: true, armour: 'steel', sky: 'sand' },
        ],
    },
    {
        sky: 'violet', symbol: 'warlock-eye', ability: 'snake',
        looks: [
            { headdress: 'crown', beard: 'pointed', hat: '#25222f', robe: '#351650', trim: '#7d1420', skin: '#d9b48f', stern: true, glare: '#ffd24a', behind: 'serpents', gem: 'green' },
            { headdress: 'horned', beard: 'curled', hat: '#3a3548', robe: '#25222f', trim: '#67297f', stern: true, armour: 'steel', gem: 'violet', sky: 'night' },
        ],
    },
    {
        sky: 'amber', symbol: 'winged-shield', ability: 'flanged-mace',
        looks: [
            { headdress: 'tiara', beard: 'curled', hat: '#1d3c9a', robe: '#1d3c9a', trim: '#7d1420', armour: 'gold' },
            { headdress: 'helmet', beard: 'short', hair: grey, robe: '#f4ecd8', trim: '#1d3c9a', armour: 'gold', behind: 'wings', gem: 'blue', sky: 'lapis' },
        ],
    },
    {
        sky: 'night', symbol: 'daggers', ability: 'curvy-knife',
        looks: [
            { headdress: 'hood', female: true, stern: true, hat: '#9a1d2c', scarf: '#2a2d55', robe: '#2a2d55', trim: '#9a1d2c', armour: 'steel' },
            { headdress: 'veil', female: true, stern: true, hat: '#1f8a5a', robe: '#14543c', trim: '#25222f', glare: '#c6f78a', behind: 'serpents', gem: 'green', sky: 'green' },
        ],
    },
    {
        sky: 'sand', symbol: 'feather', ability: 'eagle-emblem',
        looks: [
            { headdress: 'feathers', beard: 'forked', hair: white, hat: '#12a3a2', robe: '#0f6f78', trim: '#a8672b', gem: 'turquoise' },
            { headdress: 'feathers', female: true, hat: '#cf2330', robe: '#b02a4a', gem: 'turquoise', sky: 'violet' },
        ],
    },
];

/** Numbered from 1: a teacher, a bandit, a demon, a king, a sorceress, a merchant, a white demon, a captain. */
const others = [
    { sky: 'turquoise', headdress: 'turban', beard: 'forked', hair: grey, hat: '#2e9d6a', robe: '#8a5a2b' },
    { sky: 'sand', headdress: 'turban', hat: '#3a3548', scarf: '#7d1420', robe: '#4a3322', trim: '#3a3548', stern: true },
    { sky: 'crimson', headdress: 'horns', beard: 'pointed', skin: '#6f8fd0', robe: '#25222f', trim: '#7d1420', stern: true, glare: '#ffd24a', armour: 'gold' },
    { sky: 'lapis', headdress: 'crown', beard: 'curled', hair: grey, hat: '#9a1d2c', robe: '#9a1d2c' },
    { sky: 'violet', headdress: 'hood', female: true, hat: '#25222f', robe: '#67297f', skin: '#dcc8c0', glare: '#f0b0ff', stern: true, gem: 'violet' },
    { sky: 'amber', headdress: 'turban', beard: 'short', hat: '#cf2330', robe: '#0f7f88', gem: 'green' },
    { sky: 'night', headdress: 'horns', beard: 'forked', hair: white, skin: '#cfd8e6', robe: '#55607a', stern: true, glare: '#ff6a4a', armour: 'steel' },
    { sky: 'green', headdress: 'helmet', female: true, hat: '#12a3a2', robe: '#0f7f88', armour: 'gold', gem: 'turquoise' },
];

const faceSize = [140, 164];
const outerArch = arch(128, 152);
const innerArch = arch(106, 128, 2);

/** A portrait in its arch; without a look, the empty seat of a hero yet to be chosen. */
function framed(skyName, look) {
    const figure = look ? at(0, 6, scaled(0.9, shadowed(2, portrait(look)))) : at(0, 12, emblem('cowled', 84));
    return [
        shadowed(1.6, path(outerArch, { fill: mosaic() })),
        clipped(innerArch, at(0, 2, sky(skyName, 108, 130)), figure),
        wire(innerArch, 3), wire(outerArch, 3.5),
    ];
}

/** Every face has a page of its own, since a duel shows only two. */
const faces = (kind, number, skyName, look) => [
    sprite(`Hero/${kind}Face_${number}`, faceSize, framed(look?.sky ?? skyName, look), { scale: 2.5, alone: true }),
    sprite(`Hero/${kind}Versus_${number}`, [280, 328], scaled(2, framed(look?.sky ?? skyName, look)), { alone: true }),
];

const signs = (hero, type) => [
    sprite(`Hero/Logo_${type}`, [72, 72], shadowed(1.2, medallion(hero.symbol, 30, skyFill(hero.sky)))),
    sprite(`Hero/Symbol_${type}`, [128, 128], [rosette(63, colour.gold, 0.8), emblem(hero.symbol, 84)], { alone: true }),
    sprite(`Hero/Ability_${type}`, [84, 84], [
        shadowed(1.4, gilded(star(38, 12, 0.84))),
        circle(28, { fill: skyFill(hero.sky), stroke: colour.edge, strokeWidth: 1.5 }), emblem(hero.ability, 41), glint(28),
    ]),
];

function cracks() {
    const random = chance('cracks');
    const ray = (i) => `M10-8${times(5, (step) => {
        const [x, y] = polar(step * 20 + 12, (i + (random() - 0.5) * 0.55) / 9);
        return `L${x + 10} ${y - 8}`;
    }).join('')}`;
    const d = times(9, ray).join('');
    return clipped(innerArch, path(d, line('#0008', 2.2)), path(d, line('#fffe', 1)), at(10, -8, path(star(19, 9, 0.75), line('#fffb', 0.8))));
}

const overlays = [
    sprite('Hero/Glow', [180, 204], blurred(6, path(arch(142, 168), { fill: '#fff' })), { scale: 1 }),
    sprite('Hero/Outline', [152, 176], path(arch(138, 164, -1), line('#fff', 4))),
    sprite('Hero/Cracks', faceSize, cracks()),
    sprite('Hero/Fallen', faceSize, [clipped(innerArch, rect(140, 164, { fill: linear(['#10040ac0', '#4a0a14d0']) })), at(0, 10, emblem('death-skull', 64))]),
    sprite('Hero/AbilityGlow', [120, 120], blurred(5, circle(43, { fill: '#fff' })), { scale: 1 }),
    sprite('Hero/AbilityUsed', [84, 84], [
        gilded(star(38, 12, 0.84), gold), circle(28, { fill: '#1a1c33', stroke: colour.edge }), pearls(disc(22), 2.5, 6.9, '#8b6a2c'), path(star(13), { fill: '#8b6a2c' }),
    ]),
];

/** The eight heroes and the empty seat, three by three from the top left. */
const ancestors = sprite('Hero/Ancestors', [420, 492], heroes.map((hero, i) =>
    at((i % 3 - 1) * 140, (Math.floor(i / 3) - 1) * 164, framed(hero.sky, hero.looks[0]))), { scale: 1.25, alone: true });

export default [
    ancestors,
    heroes.map((hero, type) => [faces('', type, hero.sky, hero.looks[0]), signs(hero, type)]),
    heroes.slice(1).map((hero, i) => faces('Second', i + 1, hero.sky, hero.looks[1])),
    others.map((look, i) => faces('Alt', i + 1, look.sky, look)),
    overlays,
];
