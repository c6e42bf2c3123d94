// The city that stands behind the menu: at dusk, and in blossom for the New Year. It covers every screen shape at its natural size.
import { mosaic, pattern, pearls } from '../draw/ornament.mjs';
import { blurred, colour, leftToRight, linear, mix, radial } from '../draw/paint.mjs';
import { hills, sparkles } from '../draw/scenery.mjs';
import { arch, box, chance, polygon, regular, star } from '../draw/shapes.mjs';
import { around, at, circle, ellipse, faded, line, mirrored, path, rect, scaled, sprite, times, turned } from '../draw/svg.mjs';

const [width, height] = [1344, 768];
const random = chance('the city');
const trim = { stroke: '#e0ae45', strokeWidth: 1.2, strokeLinejoin: 'round' };
const lamplight = linear(['#ffe9a8', '#f09a2e']);
const roundness = linear(['#ffffff38', '#ffffff00', '#02051790'], leftToRight);
const domeTiles = pattern(12, rect(14, 14, { fill: '#12939a' }), path(regular(6, 4), line('#f3d27a', 0.6)), circle(1.2, { fill: '#0e1f5c' }));

/** Buildings stand on y = 0. */
const block = (w, h, style) => at(0, -h / 2, rect(w, h, style));
const onion = (r) => `M${-r * 0.86} 0C${-r * 1.3} ${-r * 0.85} ${-r * 0.4} ${-r * 1.2} 0 ${-r * 1.6}C${r * 0.4} ${-r * 1.2} ${r * 1.3} ${-r * 0.85} ${r * 0.86} 0Z`;
const niche = (w, h, fill) => at(0, -h / 2, path(arch(w, h), { fill, ...trim }));

function dome(r, drum) {
    return [
        block(r * 1.72, drum, { fill: '#14296f', ...trim }), pearls(`M${-r * 0.76} ${7 - drum}H${r * 0.8}`, 3, 8),
        at(0, -drum,
            path(`M0 ${-r * 1.5}v${-r * 0.4}`, line(colour.gold, 2)), at(0, -r * 1.9, path(star(r / 9 + 2, 8, 0.55), { fill: colour.paleGold })),
            path(onion(r), { fill: domeTiles }), path(onion(r), { fill: roundness, ...trim })),
    ];
}

const minaret = (h) => [
    block(18, h, { fill: domeTiles }), block(18, h, { fill: roundness, ...trim }),
    at(0, -h, block(30, 9, { fill: '#14296f', ...trim }), at(0, -9, dome(11, 24), niche(8, 13, lamplight))),
];

function palace() {
    const bay = (i) => at(92 + i * 38, 0, at(0, -6, niche(24, 40, i % 2 ? '#091240' : lamplight)), at(0, -54, niche(24, 30, i % 2 ? lamplight : '#091240')));
    return [
        at(0, -130, dome(72, 48)),
        mirrored(at(186, -90, dome(34, 18)), at(98, 0, minaret(232)), at(278, 0, minaret(150))),
        block(540, 94, { fill: linear(['#1b3788', '#101f5a']), ...trim }), pearls('M-264-89H266', 2.6, 7), mirrored(times(5, bay)),
        block(140, 156, { fill: mosaic(), ...trim, strokeWidth: 2.5 }),
        niche(100, 134, linear(['#0a1446', '#1d5c8a'])), niche(74, 106, domeTiles), niche(48, 76, lamplight),
    ];
}

function farTown(fill, size) {
    const house = (i) => {
        const [w, h, kind] = [(34 + random() * 30) * size, (26 + random() * 44) * size, random()];
        return at(i * 42 - width / 2, 0,
            block(w, h, { fill }),
            kind < 0.4 && at(0, 1 - h, path(onion(w * 0.42), { fill })),
            kind > 0.8 && [block(7 * size, h * 2, { fill }), at(0, 1 - h * 2, path(onion(7 * size), { fill }))],
            at((random() - 0.5) * w * 0.5, -h * 0.6, path(arch(5 * size, 9 * size), { fill: '#ffcf70', opacity: 0.4 + random() * 0.6 })));
    };
    return [times(33, house), at(0, 100, rect(width, 202, { fill }))];
}

function mountain(x, w, h, fill) {
    const snow = polygon([[0, -h], [w * 0.14, -h * 0.72], [w * 0.07, -h * 0.77], [w * 0.03, -h * 0.66], [-w * 0.03, -h * 0.78], [-w * 0.09, -h * 0.68], [-w * 0.125, -h * 0.75]]);
    return at(x, 130,
        path(polygon([[-w / 2, 0], [0, -h], [w / 2, 0]]), { fill: linear([fill, mix(fill, '#d8807a', 0.55)]) }),
        path(snow, { fill: '#e9e2f5', opacity: 0.7 }),
        path(polygon([[0, -h], [w * 0.04, -h * 0.55], [-w * 0.03, -h * 0.3], [w * 0.1, 0], [w / 2, 0]]), { fill: '#0a1446', opacity: 0.25 }));
}

const cloud = [
    path('M-70 8Q-92 8-110 14Q-60 18 40 16Q80 16 104 6Q76 8 62 4A16 16 0 0 0 34-8A24 24 0 0 0-10-14A18 18 0 0 0-42-4A16 16 0 0 0-70 8Z', { fill: '#8f86d0', ...trim }),
    path('M-10-14Q-2 2 10-2Q14-10 6-10M-42-4Q-36 8-26 4M34-8Q34 6 46 4', line('#f3d27a', 1.2)),
];

const cypress = (h) => scaled(h / 100,
    path('M0 0C-20-14-16-56 3-100C12-60 22-16 0 0Z', { fill: linear(['#14604c', '#06231f'], leftToRight), stroke: '#c69b3f', strokeWidth: 0.5 }),
    path(times(6, (i) => `M${i * 0.3 - 7 + i * 0.6} ${-16 - i * 11}l${7 - i * 0.7} 5l${7 - i * 0.7}-6`).join(''), line('#c69b3f70', 0.5)));

const pool = polygon([[-56, 0], [56, 0], [190, 190], [-190, 190]]);

const blossom = (r) => [around(5, circle(r * 0.52, { cy: -r * 0.55, fill: '#ffd3e0', stroke: '#e2789c', strokeWidth: 0.5 })), circle(r * 0.26, { fill: colour.gold })];

/** A flowering bough that reaches in from the left. */
function bough() {
    const flower = (i) => at(i * 8.5 + random() * 16, 60 * Math.sin(i / 15) + (random() - 0.5) * 64, turned(random() * 72, blossom(6 + random() * 7)));
    return [path('M-20-6Q110 56 200 58T360 26M90 38Q130 6 180 0M190 58Q230 92 280 92', line('#3a1c14', 5, { strokeLinecap: 'round' })), times(42, flower)];
}

const dusk = {
    sky: [[0, '#050a2c'], [0.25, '#0e1f5c'], [0.45, '#3b3288'], [0.58, '#b0587a'], [0.68, '#f2a457']],
    heavens: [
        at(0, -190, sparkles(210, width, 390, random, 2.2)),
        at(350, -180, circle(130, { fill: radial(['#ffe9a850', '#ffe9a800']) }), path('M10-38A39 39 0 1 0 36 16A31 31 0 0 1 10-38Z', { fill: '#fff3cf' })),
    ],
    rock: ['#3a3384', '#312c7c'], town: ['#2b2a72', '#161d58'], ground: ['#0d2450', '#050b28'], hedge: '#06201f',
};

const springMorning = {
    sky: [[0, '#14509e'], [0.3, '#2fa3c8'], [0.52, '#a5e2d8'], [0.68, '#ffe9b0']],
    heavens: at(0, 20, path(star(520, 28, 0.25), { fill: radial(['#fffbe080', '#fffbe000']) })),
    rock: ['#6f86c4', '#5a72b8'], town: ['#5a7fb8', '#35599c'], ground: ['#3f9450', '#0f4028'], hedge: '#14502f',
    front: mirrored(at(-width / 2, -230, bough())),
};

const city = ({ sky, heavens, rock, town, ground, hedge, front }) => [
    rect(width, height, { fill: linear(sky) }),
    heavens,
    faded(0.5, at(-380, -170, cloud), at(430, -128, scaled([-0.8, 0.8], cloud)), at(-170, -236, scaled(0.55, cloud)), at(-600, -70, scaled(0.7, cloud))),
    mountain(-600, 520, 160, rock[0]), mountain(580, 560, 180, rock[0]), mountain(-360, 620, 240, rock[1]), mountain(340, 500, 170, rock[1]),
    ellipse(520, 170, { cy: 110, fill: radial(['#ffcf7090', '#ffcf7000']) }),
    at(0, 140, farTown(town[0], 0.8)), at(20, 180, farTown(town[1], 1.1)),
    at(0, 200,
        at(0, 95, rect(width, 190, { fill: linear(ground) })),
        palace(),
        path(pool, { fill: linear(['#1aa5a8', '#0a3560']), ...trim, strokeWidth: 3 }),
        blurred(1.2, times(12, (i) => at((random() - 0.5) * 10, 8 + i * 9, faded(0.8 - i * 0.06, path(box(40 + random() * 30, 2.5, 1), { fill: '#ffd98a' }))))),
        mirrored(at(320, 6, cypress(110)), at(362, 16, cypress(140)), at(470, 70, cypress(230)), at(620, 110, cypress(310)))),
    mirrored(at(450, 0, hills(480, 292, height / 2, hedge, chance('hedge'), 9))),
    front,
    rect(width, height, { fill: radial(['#02051700', '#02051700', '#020517a0'], { r: 0.8 }) }),
];

export default Object.entries({ Backdrop: dusk, NowroozBackdrop: springMorning })
    .map(([name, season]) => sprite(`Menu/${name}`, [width, height], city(season), { scale: 1.875, alone: true }));
