// The deck editor's book, and the hall in which packs are opened.
import { cornerVine, gem, gilded, mosaic, pattern, pearls, rosette, wallTile, wire } from '../draw/ornament.mjs';
import { colour, evenGold, field, grain, leftToRight, linear, navy, radial, shadowed } from '../draw/paint.mjs';
import { hills, sparkles } from '../draw/scenery.mjs';
import { arch, chance, polygon, scooped, star } from '../draw/shapes.mjs';
import { at, circle, clipped, ellipse, faded, inFourCorners, line, mirrored, path, rect, scaled, sprite } from '../draw/svg.mjs';

function leaf(width, height) {
    const [cover, band, sheet] = [0, 14, 30].map((less) => scooped(width - less, height - less, 14));
    return [
        path(cover, { fill: colour.teal }), pearls(band, 3.5, 9), wire(cover, 3),
        path(sheet, { fill: field }), grain(path(sheet)), wire(sheet, 2),
        faded(0.25, rosette(height * 0.36)),
        faded(0.45, inFourCorners(at(24 - width / 2, 24 - height / 2, scaled(0.7, cornerVine())))),
    ];
}

const socket = [gilded(star(13)), path(star(10.5), { fill: colour.night })];

const lamp = (drop) => [
    path(`M0-400V${drop}`, line(colour.bronze, 2, { strokeDasharray: '5 2' })),
    at(0, drop + 22, circle(70, { fill: radial(['#ffd98a60', '#ffd98a00']) }),
        path(arch(28, 46), { fill: linear(['#fff3cf', '#f09a2e']) }), wire(arch(28, 46), 2.5), path('M0-22V23M-14 2H14', line(colour.edge, 1.2))),
];

function archway(width, height) {
    const opening = arch(width - 44, height - 28, 14);
    const night = [
        rect(width, height, { fill: linear(['#050a2c', '#16246e', '#5b3a8c']) }),
        sparkles(width / 7, width, height, chance(`stars ${width}`), 2.2),
        hills(width, height * 0.4, height / 2, '#131a55', chance('dunes'), 5),
    ];
    return at(0, 130 - height / 2,
        shadowed(4, path(arch(width, height), { fill: mosaic() })), wire(arch(width, height), 4), clipped(opening, night), wire(opening, 3));
}

const step = (rx, y) => at(0, y,
    path(`M${-rx} 0v14a${rx} ${rx * 0.16} 0 0 0 ${2 * rx} 0v-14Z`, { fill: linear(['#05313a', '#12a3a2', '#05313a'], leftToRight), stroke: colour.gold, strokeWidth: 1.5 }),
    pearls(`M${-rx} 7a${rx} ${rx * 0.16} 0 0 0 ${2 * rx} 0`, 3.5, 10),
    ellipse(rx, rx * 0.16, { fill: navy, stroke: evenGold, strokeWidth: 3 }));

// Wider than any screen, so that it can stand off centre.
const hall = [
    rect(1480, 840, { fill: pattern(64, wallTile()) }),
    rect(1480, 840, { fill: '#04061c', opacity: 0.35 }),
    mirrored(at(345, 0, archway(190, 300)), at(565, 0, archway(190, 300)), at(236, 0, lamp(-170)), at(455, 0, lamp(-190))),
    archway(400, 400),
    at(0, 275, rect(1480, 290, { fill: linear(['#2a0d22', '#0a0618']) })), path('M-740 131H740', line(colour.gold, 3)),
    path(polygon([[-190, 133], [190, 133], [420, 420], [-420, 420]]), { fill: linear(['#7d1420', '#3d0a14']), stroke: colour.gold, strokeWidth: 2 }),
    mirrored(pearls('M178 138L396 420', 4, 12)),
    step(170, 196), step(128, 176), at(0, 176, scaled([1, 0.16], rosette(112, colour.gold, 2.5))),
    ellipse(260, 220, { cy: 30, fill: radial(['#7fe8e038', '#7fe8e000']) }),
    rect(1480, 840, { fill: radial(['#02051700', '#02051700', '#020517b0'], { r: 0.75 }) }),
];

export default [
    sprite('Collection/Book', [832, 492], shadowed(2, leaf(820, 480)), { alone: true }),
    sprite('Collection/Leaf', [312, 392], leaf(304, 384)),
    sprite('Collection/Socket', [28, 28], socket),
    sprite('Collection/Picked', [28, 28], [gem(star, 13, 'green'), path('M-5 0L-1.5 4L5-4', line(colour.ivory, 2.6, { strokeLinecap: 'round' }))]),
    sprite('Collection/Hall', [1480, 840], hall, { scale: 1.5, alone: true }),
];
