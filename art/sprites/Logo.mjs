// The game's name in both languages, and the window's icon.
import { emblem } from '../draw/emblems.mjs';
import { gem, gilded, mosaic, pearls, wire } from '../draw/ornament.mjs';
import { colour, evenGold, ivory, jewel, linear, shadowed } from '../draw/paint.mjs';
import { box, cartouche, disc, star } from '../draw/shapes.mjs';
import { at, circle, lettering, mirrored, path, scaled, sprite, times, turned } from '../draw/svg.mjs';

const crest = (r) => [gilded(star(r)), circle(r * 0.68, { fill: jewel('turquoise') }), wire(disc(r * 0.68), r / 22), emblem('eagle-emblem', r * 1.08)];
const plume = (i) => at(26, 22, turned(92 - i * 11, scaled([1, 2.9 - i * 0.3], gilded('M0 0C-10-14-9-34 0-46C9-34 10-14 0 0Z'))));

function logo(name, text, size, style) {
    const edge = { ...style, fill: colour.ink, stroke: colour.ink, strokeWidth: 7, strokeLinejoin: 'round' };
    return sprite(`Logo/${name}`, [500, 210], shadowed(3, [
        at(0, -42, mirrored(times(5, plume))),
        at(0, 38,
            gilded(cartouche(484, 104), evenGold), path(cartouche(470, 95), { fill: colour.teal, stroke: colour.edge }), pearls(cartouche(456, 86), 3.4, 9),
            path(cartouche(440, 76), { fill: linear(['#a82433', colour.crimson, '#4a0812']) }), wire(cartouche(440, 76), 2, evenGold),
            lettering(text, size, edge), lettering(text, size, { ...style, fill: ivory }),
            at(0, 48, gem(star, 12, 'turquoise'))),
        at(0, -50, shadowed(2, crest(50))),
    ]), { alone: true });
}

export default [
    logo('En', 'TARVELUND', 52, { y: 19 }),
    logo('Fa', 'تــارولــونــد', 64, { fontFamily: 'Lalezar', fontWeight: 400, y: 13 }),
    sprite('Logo/Icon', [128, 128], [path(box(122, 122, 26), { fill: mosaic() }), wire(box(122, 122, 26), 4), shadowed(2, crest(56))], { alone: true }),
];
