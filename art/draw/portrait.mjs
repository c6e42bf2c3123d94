// Busts in the manner of a miniature, put together from a face, a beard, a robe and a headdress.
// The face is centred on the origin; the whole figure reaches from y = -72 to y = 84.
import { colour, ivory, jewel, linear, mix } from './paint.mjs';
import { disc, star } from './shapes.mjs';
import { at, circle, clipped, ellipse, line, mirrored, path, scaled, times, turned } from './svg.mjs';

const ink = colour.ink;
const gilt = linear(['#fff3bd', '#e8b94e', '#b0761f']);
const steel = linear(['#f4f8ff', '#aab6cc', '#5d6882']);

/** Cloth or hair of one colour, lit from above. */
const shaded = (tone) => linear([mix(tone, '#ffffff', 0.22), tone, mix(tone, '#000000', 0.35)]);
const stroke = (d, width = 1.3, tone = ink, more = {}) => path(d, line(tone, width, { strokeLinecap: 'round', ...more }));
const inked = (d, fill) => [path(d, line(ink, 3.4)), path(d, { fill })];
/** A symmetrical shape, from the outline of its right half. */
const whole = (d, fill) => [mirrored(path(d, line(ink, 3.4))), mirrored(at(-0.2, 0, path(d, { fill })))];
const stud = (r, tone) => [inked(disc(r + 1), gilt), circle(r, { fill: jewel(tone) })];
const beads = (d, size = 2.4, tone = '#fffbe6') => stroke(d, size, tone, { strokeDasharray: `0 ${size * 1.7}` });
const feather = (tone) => [inked('M0 0C-7-9-6-22 0-32C6-22 7-9 0 0Z', shaded(tone)), stroke('M0-2V-24', 0.8)];

function eye({ female, stern, glare, hair }) {
    const almond = 'M3.6-.6Q9-6.6 16.4-2.4Q10.5 2.8 3.6-.6Z';
    const brow = stern ? 'M2-5.5Q9-12.5 19-10.5Q10-8.6 3-3.6Z' : 'M2.5-7.5Q10-13.5 19-7Q10-10.2 2.8-6Z';
    return [
        path(almond, { fill: glare ?? '#fffdf4' }),
        clipped(almond, glare ? ellipse(0.9, 3, { cx: 9.6, cy: -2, fill: ink }) : circle(2.9, { cx: 9.4, cy: -2.2, fill: '#2a1408' })),
        stroke(almond, 0.7),
        stroke(female ? 'M3.6-.6Q9-6.8 16.4-2.6L19-4' : 'M3.6-.6Q9-6.6 16.4-2.4', 1.6),
        path(brow, { fill: female ? ink : mix(hair, ink, 0.25), stroke: ink, strokeWidth: female ? 0.2 : 0.9, strokeLinejoin: 'round' }),
    ];
}

function face(look) {
    const { female, skin } = look;
    const outline = female ? 'M0-26C14-26 21-18 21-4C21 12 10 26 0 26Z' : 'M0-26C14-26 22-18 22-4C22 16 13 28 0 28Z';
    return [
        mirrored(at(22, 2, inked(disc(3.6), skin)), female && at(23, 11, stud(2, look.gem))),
        whole(outline, linear([mix(skin, '#5a2a10', 0.25), mix(skin, '#ffffff', 0.25), skin, mix(skin, '#7a3a10', 0.2)])),
        mirrored(eye(look), ellipse(4.6, 3, { cx: 13, cy: 8, fill: '#d8503a', opacity: female ? 0.3 : 0.16 })),
        stroke(female ? 'M-2.6 9.5Q0 11.6 2.6 9.5' : 'M2.2-3Q2 4 4.4 9Q0 12.6-4.4 9', 1.1, '#6b3513'),
        female ? path('M-5.6 16.4Q-2 13.6 0 15Q2 13.6 5.6 16.4Q0 22-5.6 16.4Z', { fill: '#b3232f' }) : stroke('M-5.5 18Q0 19.6 5.5 18', 1.4, '#6b2413'),
    ];
}

const moustache = (hair) => whole('M0 13C5 10.5 9 15 14 14.5Q17.5 14 19 11C19 19 8 20 0 15.6Z', shaded(hair));
const strands = (d, hair) => mirrored(stroke(d, 0.9, mix(hair, '#8f8a96', 0.55)));
const bearded = (outline, detail) => (hair) => [whole(`M0 22Q6 22 10 17Q19 13 22 2${outline}Z`, shaded(hair)), strands(detail, hair), moustache(hair)];
const curls = times(4, (row) => times(3, (i) => `M${1 + i * 5.4} ${27 + row * 6}a2 2 0 1 0 3.6 0`).join('')).join('');

const beards = {
    none: () => '',
    moustache,
    short: bearded('C25 22 14 36 0 37', 'M4 26V32M10 24L9 30M16 19L14 26'),
    pointed: bearded('C26 24 10 34 0 52', 'M3 27Q3 36 1 43M9 25Q8 32 5 37M16 19L12 28'),
    curled: bearded('C26 18 21 30 19 46Q18 53 0 53', curls),
    forked: bearded('C28 22 22 44 12 60Q8 48 0 42', 'M4 26Q6 38 10 48M10 24Q13 36 13 46M17 19Q19 28 17 38'),
    long: bearded('C29 26 18 52 0 70', 'M3 27Q4 44 1 60M9 25Q11 38 6 53M16 19Q18 30 13 43'),
};

function robe({ robe: cloth, trim, skin, gem, armour }) {
    const shoulders = 'M0 30H13C22 38 46 38 54 54Q60 68 61 86H0Z';
    const flowers = times(4, (i) => at(27 + (i % 2) * 17 + (i >> 1) * 4, 56 + (i >> 1) * 15 + (i % 2) * 5, path(star(3.6, 8, 0.55), { fill: colour.paleGold })));
    const pauldron = [inked('M30 41Q52 33 62 58Q46 66 33 57Z', armour === 'steel' ? steel : gilt), stroke('M34 51Q47 57 58 51'), at(45, 47, stud(2, gem))];
    return [
        whole(shoulders, shaded(cloth)),
        mirrored(armour ? pauldron : flowers),
        whole('M0 31H15L22 36Q19 62 9 86H0Z', shaded(trim)),
        whole('M0 18H9.5V33Q7 42 0 44Z', mix(skin, '#7a3a10', 0.22)),
        mirrored(inked('M13 30L22 35Q21 62 12 86H5Q15 56 13 30Z', gilt), beads('M17.5 37Q17 62 9 85', 2, colour.crimson)),
        beads('M-11 42Q0 58 11 42'),
        at(0, 57, stud(3.6, gem)),
    ];
}

const band = (gem, fill = gilt) => [whole('M0-24Q14-24 24-19V-11Q14-16 0-16Z', fill), beads('M-21-15.6Q0-24 21-15.6', 2, colour.crimson), at(0, -20, stud(3.4, gem))];
const fringe = (hair) => whole('M0-32C18-32 27-20 24 0Q18-14 0-21Z', shaded(hair));
const mail = [whole('M0-20H24Q33 10 33 38Q16 42 0 40Z', shaded('#7d89a3')), times(8, (i) => beads(`M-31 ${i * 6 - 8}H31`, 1.8, '#2c3347'))];
const helmet = (fill) => [whole('M0-58C3-46 24-44 24-18H0Z', fill), mirrored(stroke('M0-50Q9-38 9-24M3-48Q17-38 18-22', 0.8))];
const horn = (fill) => mirrored(inked('M16-38Q36-38 34-64Q50-42 36-28Q30-22 22-22Z', fill), stroke('M27-38L33-27M33-43L41-37', 0.9));

/** Each gives what lies behind the head and what lies over it. */
const headdresses = {
    turban: ({ hat, gem }) => ['', [
        inked('M-13-42Q0-64 13-42Z', shaded(colour.crimson)),
        inked('M-24-8C-40-22-30-48 0-48C30-48 40-22 24-8Q14-18 0-20Q-14-18-24-8Z', shaded(hat)),
        stroke('M0-20Q16-38 24-41M0-20Q-20-22-31-26M-5-21Q6-40 14-46M9-18Q22-28 30-30M-2-28Q-16-34-27-37M2-36Q-6-42-16-45', 1.1),
        at(0, -30, feather('#fff3cf'), stud(4.4, gem)),
    ]],
    helmet: ({ hat, gem, armour }) => [mail, [
        mirrored([62, 44, 26].map((angle) => at(15, -28, turned(angle, scaled([0.6, 0.95], feather(hat)))))), helmet(armour === 'steel' ? steel : gilt), at(0, -60, inked(star(5, 4, 0.45), gilt)), band(gem),
    ]],
    horned: ({ hat, gem }) => [mail, [
        horn(ivory), whole('M0-46C16-46 25-36 25-16H0Z', shaded(hat)),
        mirrored(path('M4-31L16-37Q16-28 4-31Z', { fill: '#b3232f', stroke: ink }), inked('M17-14L20-4L23-13Z', '#fffdf0')), band(gem),
    ]],
    tiara: ({ hat, gem }) => ['', [
        whole('M0-54Q16-54 29-50L23-18H0Z', gilt),
        mirrored(times(3, (i) => stroke(`M${4 + i * 7} ${-26 + i}L${4.6 + i * 8.6} ${-48 + i}`, 3, hat))), band(gem),
    ]],
    crown: ({ hat, gem }) => ['', [
        at(0, -52, stud(6, gem)), whole('M0-47C14-47 20-38 20-20H0Z', shaded(hat)),
        whole('M0-42L7-30L15-41L19-28L31-42L24-16H0Z', gilt), mirrored(at(15, -42, stud(1.2, 'pearl')), at(31, -43, stud(1.2, 'pearl'))), band(gem),
    ]],
    cap: ({ hat, gem }) => [whole('M0-20H25Q33 4 30 30Q22 28 20 14H0Z', shaded(hat)), [
        at(17, -24, turned(32, scaled(1.2, feather('#cf2330')))),
        inked('M23-18C25-42 10-58-8-56C-20-54-20-44-11-43Q-22-34-23-18Z', shaded(hat)), stroke('M-11-43Q-3-42-2-48'), band(gem),
    ]],
    hood: ({ hat }) => [whole('M0-52C22-44 36-22 36 8Q38 34 14 42H0Z', shaded(mix(hat, '#000000', 0.5))), [
        whole('M0-54C22-46 37-22 37 8Q38 34 8 46Q27 24 24 0Q20-18 0-24Z', shaded(hat)),
        mirrored(stroke('M0-27Q23-21 27 0Q30 22 16 39', 2, colour.gold)), at(0, -37, inked(star(5, 8, 0.6), gilt)),
    ]],
    veil: ({ hat, hair, gem }) => [
        [whole('M0-38C26-38 33-14 35 10Q38 34 48 52L14 40H0Z', shaded(hat)), mirrored(beads('M31 0Q33 28 42 46', 2, colour.gold)), locks(hair)],
        [fringe(hair), whole('M0-52L6-37L14-44L16-32L26-35L23-20Q12-28 0-28Z', gilt), at(0, -35, stud(3.2, gem)), beads('M-19-17Q-8-16 0-22Q8-16 19-17', 2)],
    ],
    feathers: ({ hat, hair, gem }) => [
        [times(7, (i) => at(0, -14, turned([-66, 66, -44, 44, -22, 22, 0][i], at(0, -14, scaled(1.2, feather(i & 2 ? '#e08a12' : hat)))))), locks(hair)],
        [fringe(hair), band(gem)],
    ],
    horns: ({ hair, gem }) => ['', [horn(shaded('#4a4458')), fringe(hair), at(0, -24, stud(3, gem))]],
};

function locks(hair) {
    return [whole('M0-30C24-30 29-10 28 10Q34 30 25 48Q14 40 12 26H0Z', shaded(hair)), strands('M25 14Q28 30 24 40M20 22Q22 30 21 35', hair)];
}

const coil = 'M38 48C56 32 30 20 40 4C45-4 52-8 46-18';
const arrow = [stroke('M0 0V-62', 3.4), stroke('M0 0V-62', 1.4, colour.paleGold), inked('M0-44L4-49V-64L0-60L-4-64V-49Z', shaded('#cf2330'))];

/** What rises over the shoulders. */
const backings = {
    serpents: mirrored(
        stroke(coil, 10.5), stroke(coil, 7.4, '#3f9a45'), beads(coil, 2.6, '#d6f08a'),
        at(45, -19, stroke('M-11 2l-5 2m5-2l-3 5', 1, '#ff4a3a'), inked('M6 2C6-8-4-8-12 0C-8 6 3 8 6 2Z', shaded('#3f9a45')), circle(1.5, { cx: -3, cy: -1.5, fill: '#ffe14a' }))),
    quiver: [[-28, -20, -12].map((angle) => at(-24, 52, turned(angle, arrow))), stroke('M40 50Q58 10 42-14Q38-22 45-28', 6.4), stroke('M40 50Q58 10 42-14Q38-22 45-28', 3.4, '#c98a3c')],
    wings: mirrored([70, 52, 34, 18].map((angle, i) => at(26, 42, turned(angle, scaled([1.2, 1.3 + i * 0.22], feather('#fff3cf')))))),
};

const scarf = (tone) => [whole('M0 6Q12 8 22 5Q22 26 0 42Z', shaded(tone)), beads('M-20 8Q0 12 20 8', 2, colour.paleGold), mirrored(stroke('M13 15Q10 26 2 34', 0.7))];

/**
 * The look names a `headdress` and a `beard`, and gives the colours of `hat`, `robe`, `trim`, `hair` and `skin`
 * and the tone of the `gem`s. It may add `female`, `stern`, `glare` (the eyes' colour), `scarf` (a colour),
 * `armour` ('gold' or 'steel') and `behind` ('serpents', 'quiver' or 'wings').
 */
export function portrait(given) {
    const look = { beard: 'none', hair: '#2b1a14', skin: '#f0c088', hat: '#fff3cf', trim: '#fff3cf', gem: 'red', ...given };
    const [behindHead, overHead] = headdresses[look.headdress](look);
    const hairAtNape = whole('M0-24H22Q32 0 29 18Q22 26 12 22H0Z', shaded(look.hair));
    return [
        look.behind && backings[look.behind],
        hairAtNape, behindHead, robe(look), face(look), beards[look.beard](look.hair), look.scarf && scarf(look.scarf), overHead,
    ];
}
