// The views of the tournaments, and the furniture of the bracket.
import { emblem } from '../draw/emblems.mjs';
import { gem, gilded, mosaic, pearls, wire } from '../draw/ornament.mjs';
import { colour, evenGold, jewel, linear, shadowed } from '../draw/paint.mjs';
import { sky } from '../draw/scenery.mjs';
import { arch, box, star } from '../draw/shapes.mjs';
import { at, clipped, faded, line, path, sprite } from '../draw/svg.mjs';

const tiledArch = (width, height, ...view) => shadowed(3, [
    gilded(arch(width, height)), path(arch(width - 9, height - 10, 1), { fill: mosaic(), stroke: colour.edge }),
    clipped(arch(width - 44, height - 42, 9), at(0, 9, view)), wire(arch(width - 44, height - 42, 9), 4),
    at(0, 12 - height / 2, gem(star, 13, 'red')),
]);

const views = [['amber', 'camel'], ['turquoise', 'shop'], ['violet', 'cauldron'], ['crimson', 'crown'], ['green', 'flowers']];
const view = ([skyName, sign], i) => sprite(`Tournament/View_${i}`, [276, 356],
    tiledArch(260, 340, sky(skyName, 250, 310, sign), at(0, 6, shadowed(3, emblem(sign, 160)))), { page: 'TournamentViews' });

/** Joins two games to the one above them. */
const fork = (name, span) => {
    const d = `M${-span / 2} 26V12q0-12 12-12H${span / 2 - 12}q12 0 12 12V26M0 0V-26`;
    return sprite(`Tournament/${name}`, [span + 12, 52], [path(d, line('#2b1804', 7)), path(d, line(colour.gold, 4)), gem(star, 10, 'turquoise')]);
};

const pennant = (name, tone, sign) => {
    const cloth = (w, h) => `M${-w} -118H${w}V${h - 40}L0 ${h}L${-w} ${h - 40}Z`;
    return sprite(`Tournament/${name}`, [112, 264], shadowed(3, [
        path(cloth(42, 120), { fill: jewel(tone) }), wire(cloth(42, 120), 2.5), pearls(cloth(33, 107), 3, 9),
        at(0, -24, emblem(sign, 56)), at(0, 50, gem(star, 12, 'amber')), at(0, -120, gilded(box(104, 9, 4), evenGold)),
    ]));
};

export default [
    views.map(view),
    sprite('Tournament/Throne', [256, 226], tiledArch(240, 210, sky('crimson', 220, 190), faded(0.9, at(0, 8, emblem('laurels', 168))))),
    sprite('Tournament/Niche', [92, 108], [
        path(arch(76, 92), { fill: linear(['#050a2c', '#12276e']) }), wire(arch(76, 92), 1.5), faded(0.25, at(0, 6, path(star(18), line(colour.gold, 1.2)))),
    ]),
    fork('Fork', 250), fork('WideFork', 500),
    pennant('Lion', 'red', 'lion'), pennant('Rider', 'turquoise', 'mounted-knight'),
];
