// Towns, forts and ships in the manner of a miniature. Each stands on the origin.
import { pattern } from '../draw/ornament.mjs';
import { colour, leftToRight, linear, radial } from '../draw/paint.mjs';
import { arch, polygon, regular, star } from '../draw/shapes.mjs';
import { at, circle, ellipse, line, mirrored, path, rect, scaled, times } from '../draw/svg.mjs';
import { cypress, footShadow, ink, inked, pen } from './nature.mjs';

const clay = linear(['#f6d9a4', '#d9a061']);
const chalk = linear(['#ffffff', '#d5d2e0']);
const roundness = linear(['#ffffff60', '#ffffff00', '#1a0d3060'], leftToRight);
const tiles = (fill) => pattern(7, rect(9, 9, { fill }), path(regular(3.5, 4), line('#fff3cf', 0.45)));
const turquoise = tiles('#17aeb0');
const lapis = tiles('#22449e');
const dark = '#33203a';

const block = (w, h, fill) => at(0, -h / 2, rect(w, h, inked(fill)));
const door = (w, h, fill = dark) => at(0, -h / 2, path(arch(w, h), inked(fill, 0.8)));
const row = (count, step, body) => times(count, (i) => at((i - (count - 1) / 2) * step, 0, body));
const pennant = (tone = '#cf2330') => [path('M0 0V-22', pen(ink, 1.3)), path('M0-22Q9-24 18-17Q9-17 0-13Z', inked(tone, 0.8))];

function dome(r, fill = turquoise) {
    const onion = `M${-r * 0.86} 0C${-r * 1.3} ${-r * 0.85} ${-r * 0.4} ${-r * 1.2} 0 ${-r * 1.6}C${r * 0.4} ${-r * 1.2} ${r * 1.3} ${-r * 0.85} ${r * 0.86} 0Z`;
    return [block(r * 1.72, r * 0.4, lapis), at(0, -r * 0.4,
        path(`M0 ${-r * 1.5}v${-r * 0.4}`, pen(ink, 1.2)), circle(1.2 + r / 16, { cy: -r * 1.9, ...inked(colour.gold, 0.6) }),
        path(onion, { fill }), path(onion, inked(roundness)))];
}

const minaret = (h, fill) => [block(10, h, clay), block(10, h, roundness), at(0, -h * 0.55, block(10, 8, turquoise)), at(0, -h, block(17, 5, lapis), at(0, -5, dome(6.5, fill)))];
const portal = (w, h) => [block(w, h, lapis), door(w * 0.72, h * 0.84, turquoise), door(w * 0.42, h * 0.56)];
const wall = (w, h, fill = clay) => [at(0, -h + 1, row(Math.floor(w / 10), 10, block(6, 6, fill))), block(w, h, fill)];
const tower = (w, h, fill = clay) => [wall(w, h, fill), block(w, h, roundness), at(0, -h * 0.55, door(5, 10))];

export const house = (w, domed) => [footShadow(w * 0.9),
    domed ? at(0, -w * 0.55, circle(w * 0.34, inked(clay))) : at(w * 0.25, -w * 0.55, block(w * 0.3, w * 0.45, clay), at(0, -w * 0.15, row(2, w * 0.12, block(1, w * 0.22, dark)))),
    block(w, w * 0.58, clay), at(-w * 0.18, 0, door(w * 0.24, w * 0.4)), at(w * 0.24, -w * 0.22, door(w * 0.15, w * 0.22, '#17aeb0'))];

export const village = [at(-30, -16, house(30, true)), at(14, -22, house(28)), at(46, -8, cypress(46)), at(-8, 2, house(34, true)), at(30, 8, house(26))];

export const shrine = (fill = turquoise) => [footShadow(80), at(0, -40, dome(27, fill)), mirrored(at(54, 0, minaret(72, fill))),
    block(98, 38, clay), mirrored(at(33, -5, door(14, 25, lapis))), portal(38, 52)];

export const city = [footShadow(190),
    mirrored(at(112, -36, cypress(72)), at(128, -24, house(36, true)), at(70, -56, dome(21))),
    at(0, -88, dome(40, linear(['#fff3bd', '#e0ae45', '#b47f26']))), mirrored(at(46, -24, minaret(116))),
    at(0, -20, block(176, 42, clay), at(0, -16, row(9, 19, door(11, 20, lapis))), portal(66, 74)),
    wall(290, 26), mirrored(at(148, 2, at(0, -48, pennant()), tower(26, 44)), at(88, 2, tower(22, 36))), at(0, 3, portal(44, 46))];

export const caravanserai = [footShadow(115), at(0, -30, row(6, 27, circle(11, inked(clay)))), block(170, 32, clay), at(0, -3, row(8, 20, door(12, 21))),
    mirrored(at(88, 2, tower(22, 44))), at(0, 2, portal(42, 56), at(0, -56, pennant('#17aeb0')))];

export const fortress = (fill = chalk) => [footShadow(120), at(0, -30, at(0, -92, pennant()), tower(40, 88, fill), mirrored(at(44, 0, at(0, -52, dome(11)), block(22, 54, fill))), wall(80, 36, fill)),
    wall(160, 36, fill), mirrored(at(82, 3, at(0, -62, pennant()), tower(30, 58, fill))), door(28, 32)];

export const watchtower = [footShadow(30), at(0, -62, pennant()), tower(26, 58), door(11, 17)];

export const tent = (tone) => [footShadow(36), at(0, -36, scaled(0.7, pennant(tone))), block(46, 18, '#fff3cf'), row(5, 9.4, block(4, 18, tone)),
    path('M-28-16Q-8-24 0-40Q8-24 28-16Z', inked(tone)), path('M-22-18H22', pen(colour.paleGold, 2, { strokeDasharray: '0 4' })), door(13, 17)];

export const ruins = [footShadow(80), block(130, 7, chalk), at(0, -7, [52, 66, 66, 30, 58].map((h, i) => at(i * 25 - 50, 0,
    block(9, h, chalk), path(`M-1.5 0V${-h}M1.5 0V${-h}`, line(ink, 0.4)), h > 50 && at(0, -h, block(17, 6, clay)))), at(-12, -72, block(46, 7, chalk)))];

export const garden = (fill = tiles('#8b35b8')) => [ellipse(70, 20, { cy: 16, ...inked(colour.gold) }), ellipse(63, 15, { cy: 16, fill: radial(['#b9f5ee', '#2a8fb8']) }),
    mirrored(at(58, -4, cypress(78)), at(88, 8, cypress(62))), at(0, -46, dome(30, fill)), block(76, 46, chalk), row(3, 23, door(17, 35, '#4a1a66'))];

export const cave = [
    path('M-52 2Q-56-44-26-66Q0-86 28-64Q56-42 52 2Z', inked(linear(['#a9a5c6', '#5a5680']), 1.5)),
    path('M-34 2Q-36-36 0-56Q36-36 34 2Z', inked(radial(['#5a0914', '#12061c'], { cy: 0.8 }))),
    path(polygon([[-26, -32], [-19, -20], [-14, -43], [-6, -34], [0, -54], [6, -34], [14, -43], [19, -20], [26, -32], [0, -57]]), inked(chalk, 0.7)),
    mirrored(path('M4-15L15-20Q13-11 4-15Z', { fill: '#ffd24a' }))];

export const ship = (tone) => [path('M-46 5q8 6 16 0t16 0t16 0t16 0t16 0t16 0', pen('#d8fff6', 1.5, { opacity: 0.7 })),
    path('M2-12V-66', pen(ink, 2)), path('M-34-22Q-6-66 34-80Q18-50 30-20Q0-28-34-22Z', inked(linear(['#fffdf0', '#e9cf98']))),
    at(4, -42, path(star(9), { fill: tone })), path('M-46-22Q-30-10 0-11Q26-11 42-20Q38-2 26 4H-24Q-38-4-46-22Z', inked(linear(['#a8672b', '#5a2e10']))),
    path('M-32-8Q0-2 32-8', pen(colour.paleGold, 2.4, { strokeDasharray: '0 6' }))];
