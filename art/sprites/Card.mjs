// What is laid on and around a card's frame.
import { cutStone, gem, gilded, glint, medallion, wire } from '../draw/ornament.mjs';
import { blurred, colour, evenGold, jewel, navy, shadowed, silver } from '../draw/paint.mjs';
import { cardPicture } from '../draw/scenery.mjs';
import { arch, banner, box, disc, drop, regular, shield, star } from '../draw/shapes.mjs';
import { at, circle, line, mirrored, path, scaled, sprite } from '../draw/svg.mjs';

const sharp = { scale: 3 };
const stat = (name, body) => sprite(`Card/${name}`, [52, 52], shadowed(1, body), sharp);

const stats = [
    stat('Energy', gem(star, 22, 'blue')),
    stat('Attack', [gilded(star(22, 4, 0.74)), circle(14.2, { fill: jewel('amber'), stroke: '#4b2704' }), glint(14)]),
    stat('Health', at(0, -1, gem(drop, 18, 'red'))),
    stat('Armor', gem((r) => shield(r * 1.7, r * 2), 21, 'grey', silver)),
    sprite('Card/Crystal', [22, 22], [gilded(regular(10.4, 4)), cutStone(8.4, 4, 'blue')], sharp),
    sprite('Card/CrystalSocket', [22, 22], path(regular(9.6, 4), { fill: '#080e30', stroke: '#b58a36' }), sharp),
];

// The pale gem is for tinting. Special cards, of rarity 5 and above, share the star.
const rarities = [
    ['pearl', 'grey', 'blue', 'green', 'red'].map((tone, rarity) =>
        sprite(`Card/Rarity_${rarity}`, [24, 24], [gilded(regular(11.4, 6)), cutStone(8.6, 6, tone)], sharp)),
    sprite('Card/Rarity_5', [24, 24], [gilded(star(11.6)), cutStone(7.4, 8, 'black')], sharp),
    sprite('Card/RarityPale', [24, 24], cutStone(9, 6, 'pearl'), sharp),
];

const marks = Object.entries({
    Defender: 'shield', HolyShield: 'sun', Poison: 'death-skull', Stealth: 'hood', Frozen: 'snowflake-2', Dual: 'crossed-sabres',
    AntiMagic: 'magic-shield', Charge: 'wingfoot', Death: 'tombstone', Trigger: 'power-lightning', Silence: 'silence', Sleep: 'night-sleep',
}).map(([keyword, name]) => sprite(`Card/Mark${keyword}`, [30, 30], medallion(name, 12.5), sharp));

const wing = 'M0 0C10-12 26-6 40-20C42-10 36-4 30-2C36-2 42-3 48-8C47 3 38 8 30 8C34 10 38 10 42 9C36 18 14 16 0 10Z';

const trimmings = [
    sprite('Card/Class', [76, 20], [path(banner(72, 15), { fill: navy }), wire(banner(72, 15), 1.2, evenGold)], { ...sharp, border: [10, 0, 10, 0] }),
    sprite('Card/Crest', [112, 48], shadowed(1, mirrored(at(4, 2, gilded(wing))), at(0, 4, gem(star, 12, 'red'))), sharp),
    sprite('Card/DeskMask', [120, 120], path(arch(96, 116), { fill: '#fff' })),
    sprite('Card/Unknown', [128, 128], cardPicture('sun', 'night')),
];

// White, for tinting.
const soft = { scale: 1 };
const glows = [
    sprite('Card/Glow', [200, 260], blurred(6, path(box(158, 218, 14), { fill: '#fff' })), soft),
    sprite('Card/DeskGlow', [156, 176], blurred(5.5, path(arch(116, 138, -1), { fill: '#fff' })), soft),
    sprite('Card/Outline', [160, 220], path(box(151, 211, 13), line('#fff', 4))),
    sprite('Card/DeskOutline', [120, 136], path(arch(106, 127, -1), line('#fff', 3.5))),
    sprite('Card/Shadow', [200, 260], blurred(5, path(box(146, 206, 10), { fill: '#000b' })), soft),
    sprite('Card/DeskShadow', [156, 176], blurred(4, path(arch(102, 122), { fill: '#000b' })), soft),
    sprite('Card/Slot', [160, 220], [
        path(box(142, 202, 10), { fill: '#050b2b80', stroke: colour.gold, strokeOpacity: 0.45, strokeWidth: 1.5 }),
        [1, 0.6].map((size) => scaled(size, path(star(34), line('#e0ae4550', 1.5)))), path(disc(5), { fill: '#e0ae4550' }),
    ], { scale: 1.5 }),
];

export default [stats, rarities, marks, trimmings, glows];
