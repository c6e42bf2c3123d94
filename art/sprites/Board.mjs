// The six battle grounds: a table of parchment, and the tile of the floor around it.
import { cornerVine, gilded, pearls, rosette, wallTile } from '../draw/ornament.mjs';
import { blurred, colour, copper, gold, grain, radial, shadowed, silver } from '../draw/paint.mjs';
import { star } from '../draw/shapes.mjs';
import { at, clipped, faded, inFourCorners, line, path, rect, scaled, sprite } from '../draw/svg.mjs';

const grounds = [
    { band: '#0b6672', field: ['#f7e9c4', '#edd7a2', '#c19a5b'], metal: gold, floor: {} },
    {
        band: '#8a1a26', field: ['#f9e6c0', '#efcf9a', '#c48a55'], metal: gold, vine: { flower: '#1d3c9a' },
        floor: { ground: '#4a0c14', stars: '#6e1420', heart: '#b5541c' },
    },
    {
        band: '#1f6b3c', field: ['#f3efc6', '#dfdca2', '#a3a565'], metal: gold, vine: { leaf: '#2e7d4a' },
        floor: { ground: '#0b2e24', stars: '#134a33', heart: '#4f9a4a' },
    },
    {
        band: '#2a5fa8', field: ['#f1f6fa', '#d3e2ee', '#8fa9c6'], metal: silver, lines: '#4d6c99', vine: { stem: '#4d6c99', leaf: '#3f8fc0', flower: '#2a4fc0' },
        floor: { ground: '#12304f', stars: '#1c4a75', heart: '#6db8dd', trim: '#b9c6dc' },
    },
    {
        band: '#5a2478', field: ['#f1e2d6', '#dcc3c0', '#9a7590'], metal: gold, lines: '#6a3f6e', vine: { stem: '#6a3f6e', flower: '#8b35b8' },
        floor: { ground: '#1d0b33', stars: '#321555', heart: '#8b35b8' },
    },
    {
        band: '#1d3c9a', field: ['#f8dfa8', '#e9bf78', '#b57a3c'], metal: copper,
        floor: { ground: '#4a2c12', stars: '#6b431c', heart: '#12838a', trim: '#e0b070' },
    },
];

/** The field's outline, grown by `out` on every side. */
function outline(out) {
    const [x, y, tip] = [420 + out, 148 + out, 468 + out * 1.3];
    const side = (s) => `Q${s * (x - 28)} ${-s * (y - 28)} ${s * x} ${-s * (y - 28)}V${-s * (44 + out * 0.6)}Q${s * (tip - 16)} ${-s * 28} ${s * tip} 0` +
        `Q${s * (tip - 16)} ${s * 28} ${s * x} ${s * (44 + out * 0.6)}V${s * (y - 28)}Q${s * (x - 28)} ${s * (y - 28)} ${s * (x - 28)} ${s * y}`;
    return `M${28 - x} ${-y}H${x - 28}${side(1)}H${28 - x}${side(-1)}Z`;
}

function table({ band, field, metal, lines = '#8b5e1c', vine }) {
    return [
        shadowed(3, gilded(outline(17), metal)),
        path(outline(13.5), { fill: band, stroke: '#0007' }),
        pearls(outline(7.6), 4, 9.6, metal === silver ? '#e6eefa' : colour.paleGold),
        path(outline(0), { fill: radial(field, { r: 0.72 }) }),
        faded(metal === silver ? 0.35 : 1, grain(path(outline(0)))),
        clipped(outline(0), blurred(5, path(outline(0), line('#3d240670', 8)))),
        faded(0.3, rosette(138, lines, 0.9)),
        faded(0.6, inFourCorners(at(-398, -128, scaled(0.8, cornerVine(vine))))),
        path('M-440 0H440', line(lines, 1.2, { opacity: 0.6 })),
        gilded(star(10.5, 8, 0.62), metal),
        path(outline(0), line('#2b1804', 5.5)), path(outline(0), line(metal, 4.2)),
    ];
}

export default grounds.map((ground, i) => [
    sprite(`Board/Table_${i}`, [1000, 352], table(ground), { alone: true }),
    sprite(`Board/Floor_${i}`, [64, 64], [wallTile(ground.floor), rect(64, 64, { fill: '#04061c', opacity: 0.4 })], { alone: true }),
]);
