// The badges of the six leagues. League 1 is the highest.
import { emblem } from '../draw/emblems.mjs';
import { gem, gilded, glint } from '../draw/ornament.mjs';
import { colour, copper, gold, iron, jewel, shadowed, silver } from '../draw/paint.mjs';
import { shield, star } from '../draw/shapes.mjs';
import { at, mirrored, path, scaled, sprite, times, turned } from '../draw/svg.mjs';

const leagues = [
    { metal: gold, tone: 'violet', sign: 'eagle-emblem', feathers: 6, rays: true },
    { metal: gold, tone: 'red', sign: 'lion', feathers: 5 },
    { metal: gold, tone: 'turquoise', sign: 'griffin-symbol', feathers: 4 },
    { metal: silver, tone: 'blue', sign: 'horse-head', feathers: 3 },
    { metal: copper, tone: 'green', sign: 'wolf-head', feathers: 2 },
    { metal: iron, tone: 'grey', sign: 'crossed-sabres', feathers: 0 },
];

function badge({ metal, tone, sign, feathers, rays }) {
    const feather = (i) => at(17, 20, turned(118 - i * 17, scaled(0.8 + i * 0.12, gilded('M0 0C-9-14-8-34 0-46C8-34 9-14 0 0Z', metal))));
    return [
        rays && at(0, -12, gilded(star(46, 16, 0.72), metal)),
        mirrored(times(feathers, feather)),
        at(0, 4, shadowed(1, gilded(shield(72, 88), metal)), path(shield(61, 75), { fill: jewel(tone), stroke: colour.edge }), glint(32)),
        at(0, 2, emblem(sign, 46)),
        feathers > 2 && at(0, -39, gem(star, 10, tone, metal)),
    ];
}

export default leagues.map((league, i) => sprite(`League/League_${i + 1}`, [144, 128], shadowed(1.5, badge(league)), { scale: 2.5 }));
