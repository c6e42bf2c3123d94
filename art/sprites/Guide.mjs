// Sara the guide, the arrows of the hints, and the pictures of the help pages and the stories.
import { emblem } from '../draw/emblems.mjs';
import { gilded, mosaic, pearls, wire } from '../draw/ornament.mjs';
import { blurred, colour, gold, linear, radial, shadowed } from '../draw/paint.mjs';
import { portrait } from '../draw/portrait.mjs';
import { hills, skies, sky, sparkles } from '../draw/scenery.mjs';
import { arch, box, chance, star } from '../draw/shapes.mjs';
import { at, circle, clipped, faded, line, mirrored, path, rect, scaled, sprite, times } from '../draw/svg.mjs';

const sara = { headdress: 'veil', female: true, hat: '#c8324a', robe: '#0f7f88', trim: '#f7e9c4', hair: '#3a1c10', gem: 'turquoise' };
const posed = (...body) => at(0, 2, scaled(1.2, body));

/** A picture in a tiled arch. */
function niche(width, height, ...body) {
    const [outer, inner] = [arch(width, height), arch(width - 20, height - 22, 2)];
    return [shadowed(2, path(outer, { fill: mosaic() })), clipped(inner, body), wire(inner, 2.6), wire(outer, 3.4)];
}

const eyelids = mirrored(
    path('M2.4-.4Q9-9 19.8-4.6Q12 5.4 2.4-.4Z', { fill: '#eebf8c' }),
    path('M3.6-.8Q10.5 2.8 16.4-2L19-3.4', line(colour.ink, 1.5, { strokeLinecap: 'round' })));

/** It points left, from the middle of its left edge. */
const arrow = 'M-30 0L-2-23V-10H28L21 0L28 10H-2V23Z';

const guide = [
    sprite('Guide/Sara', [164, 196], niche(150, 180, sky('amber', 132, 166, 'Sara'), posed(shadowed(2, portrait(sara))))),
    sprite('Guide/SaraEyelids', [56, 28], posed(eyelids)),
    sprite('Guide/Arrow', [68, 60], [
        shadowed(1.5, gilded(arrow, gold)),
        path('M-23 0L-5.5-15V-6.5H21L16.5 0L21 6.5H-5.5V15Z', { fill: linear(['#8bf5e4', '#12a3a2', '#0b6672']), stroke: colour.edge, strokeWidth: 0.8 }),
    ]),
    sprite('Guide/Frame', [80, 80], [blurred(4, path(box(54, 54, 8), line('#1fffc4', 7))), wire(box(52, 52, 7), 3.5, '#ffe9a8')], { border: 26 }),
];

const topics = {
    Map: ['treasure-map', 'sand'], Travel: ['camel', 'amber'], Reward: ['open-treasure-chest', 'violet'],
    Deck: ['card-pick', 'lapis'], Curve: ['histogram', 'turquoise'], Craft: ['anvil', 'crimson'],
    Duel: ['crossed-sabres', 'crimson'], Climb: ['podium-winner', 'lapis'], Cup: ['trophy-cup', 'violet'],
    Fee: ['two-coins', 'green'], Friends: ['three-friends', 'turquoise'], Chat: ['chat-bubble', 'amber'],
    Name: ['quill-ink', 'lapis'], Record: ['laurels', 'green'], Key: ['key', 'night'],
    Ticket: ['ticket', 'amber'], Time: ['sands-of-time', 'night'],
};

const help = Object.entries(topics).map(([name, [sign, skyName]]) =>
    sprite(`Help/${name}`, [144, 160], niche(130, 146, sky(skyName, 112, 130, name), at(0, 12, shadowed(2, emblem(sign, 78)))), { page: 'Help' }));

const [width, height] = [760, 290];

/** Ranges of hills under a sun or a moon, with a landmark among them. */
function land(skyName, landmark, tree) {
    const [light, middle, dark] = skies[skyName];
    const random = chance(`land of ${skyName}`);
    const shape = (name, size, fill) => emblem(name, size, { fill, outline: 8, edge: '#e0ae4590' });
    return [
        rect(width, height, { fill: linear([dark, middle, light, light]) }),
        at(0, -70, sparkles(60, width, 140, random, 2.4)),
        at(0, -10, circle(190, { fill: radial(['#fff3cf90', '#fff3cf00']) }), faded(0.16, path(star(330, 24, 0.25), { fill: '#fff' })),
            circle(84, { fill: '#fff3cf', opacity: 0.75 }), pearls(`M-96 0a96 96 0 1 1 192 0`, 3, 9, '#fff3cf')),
        hills(width, 56, height / 2, middle, random, 11),
        at(0, 14, shape(landmark, 170, dark)),
        hills(width, 104, height / 2, dark, random, 14),
        times(6, (i) => at([-350, -300, -130, 135, 290, 345][i], 70 + random() * 26, shape(tree, 70 + random() * 40, '#0a0c22'))),
        hills(width, 136, height / 2, '#0a0c22', random, 19),
    ];
}

const lands = { Road: ['amber', 'camel', 'palm-tree'], City: ['lapis', 'indian-palace', 'palm-tree'], Cave: ['violet', 'mountaintop', 'dead-wood'], Camp: ['night', 'camping-tent', 'pine-tree'] };

const mist = blurred(9, times(5, (i) => at(i * 90 - 180, (i % 2) * 12 - 6, path(box(110, 16, 8), { fill: '#fff' }))));

const story = [
    Object.entries(lands).map(([name, parts]) => sprite(`Story/${name}`, [width, height], land(...parts), { scale: 1.5, alone: true })),
    sprite('Story/Mist', [544, 80], mist, { scale: 0.5, alone: true }),
];

export default [guide, help, story];
