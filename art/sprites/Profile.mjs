// The profile card's chart and banner, and the picture of an invitation.
import { emblem } from '../draw/emblems.mjs';
import { gem, gilded, mosaic, rosette, wire } from '../draw/ornament.mjs';
import { colour, radial, shadowed } from '../draw/paint.mjs';
import { sky } from '../draw/scenery.mjs';
import { arch, disc, regular, star } from '../draw/shapes.mjs';
import { around, at, circle, clipped, faded, line, path, sprite } from '../draw/svg.mjs';

/** An astrolabe with an axis for each hero. A value of 1 lies 54 units from its centre. */
const chart = [
    shadowed(1.5, circle(68, { fill: radial(['#16307f', colour.night]) })), faded(0.12, rosette(62, colour.paleGold)),
    [22, 38, 54].map((radius) => path(regular(radius, 8), line(colour.paleGold, 0.8, { opacity: 0.55 }))),
    around(8, path('M0 0V-68', line(colour.paleGold, 0.8, { opacity: 0.4 }))), wire(disc(68), 2.4),
];

const niche = (name, skyName, emblemName) => sprite(`Profile/${name}`, [150, 184], shadowed(2, [
    gilded(arch(136, 168)), path(arch(128, 159, 1), { fill: mosaic(), stroke: colour.edge }),
    clipped(arch(102, 134, 7), at(0, 7, sky(skyName, 136, 138, name), at(0, 6, shadowed(2, emblem(emblemName, 82))))),
    wire(arch(102, 134, 7), 3.5), at(0, -77, gem(star, 10, 'red')),
]));

export default [
    sprite('Profile/Chart', [150, 150], chart),
    niche('Advisor', 'turquoise', 'shaking-hands'),
    niche('Credentials', 'violet', 'key'),
];
