// Outlines as path data, centred on the origin.
import { times } from './svg.mjs';

export const polygon = (points) => `M${points.map((point) => point.map((value) => +value.toFixed(2)).join(' ')).join('L')}Z`;

/** The point at a distance from the origin, `turn` whole turns clockwise from straight up. */
export const polar = (radius, turn) => [radius * Math.sin(turn * 2 * Math.PI), -radius * Math.cos(turn * 2 * Math.PI)];

/** With the defaults, the eight-pointed star of two crossed squares. */
export const star = (radius, points = 8, inner = 0.765) =>
    polygon(times(2 * points, (i) => polar(i % 2 ? radius * inner : radius, i / (2 * points))));

export const regular = (radius, sides) => polygon(times(sides, (i) => polar(radius, i / sides)));
export const disc = (r) => `M${-r} 0a${r} ${r} 0 1 0 ${2 * r} 0a${r} ${r} 0 1 0 ${-2 * r} 0Z`;

export function box(width, height, r = 0) {
    const [x, y, corner] = [width / 2, height / 2, `A${r} ${r} 0 0 1`];
    return `M${r - x} ${-y}H${x - r}${corner} ${x} ${r - y}V${y - r}${corner} ${x - r} ${y}` +
        `H${r - x}${corner} ${-x} ${y - r}V${r - y}${corner} ${r - x} ${-y}Z`;
}

/** A box whose corners are scooped out, like the panels of a book cover. */
export const scooped = (width, height, r) => box(width, height, r).replaceAll(' 0 0 1 ', ' 0 0 0 ');

/** The pointed arch. `centre` moves it down, for cutting it out of another outline. */
export function arch(width, height, centre = 0) {
    const [x, top, bottom] = [width / 2, centre - height / 2, centre + height / 2];
    const [shoulder, bulge, neck] = [top + width * 0.425, top + width * 0.15, top + width * 0.16];
    return `M${-x} ${bottom}V${shoulder}C${-x} ${bulge} ${-0.3 * x} ${neck} 0 ${top}` +
        `C${0.3 * x} ${neck} ${x} ${bulge} ${x} ${shoulder}V${bottom}Z`;
}

/** A bar with pointed ends. */
export function banner(width, height, point = height * 0.42) {
    const [x, y] = [width / 2, height / 2];
    return polygon([[-x, 0], [point - x, -y], [x - point, -y], [x, 0], [x - point, y], [point - x, y]]);
}

/** The outline of a button: a bar whose ends swell and come to a point. */
export function cartouche(width, height) {
    const [x, y, u] = [width / 2, height / 2, height / 70];
    const end = (s) => `Q${s * (x - 22 * u)} ${-s * y} ${s * (x - 18 * u)} ${-s * 24 * u}Q${s * (x - 13 * u)} ${-s * 10 * u} ${s * x} 0` +
        `Q${s * (x - 13 * u)} ${s * 10 * u} ${s * (x - 18 * u)} ${s * 24 * u}Q${s * (x - 22 * u)} ${s * y} ${s * (x - 40 * u)} ${s * y}`;
    return `M${40 * u - x} ${-y}H${x - 40 * u}${end(1)}H${40 * u - x}${end(-1)}Z`;
}

/** A drop whose round part has the given radius and lies a little below the origin. */
export function drop(r) {
    const u = r / 18;
    return `M0 ${-22 * u}C${7 * u} ${-13 * u} ${r} ${-8 * u} ${r} ${3 * u}A${r} ${16 * u} 0 0 1 ${-r} ${3 * u}` +
        `C${-r} ${-8 * u} ${-7 * u} ${-13 * u} 0 ${-22 * u}Z`;
}

export function shield(width, height) {
    const [x, y] = [width / 2, height / 2];
    return `M0 ${-y}Q${x * 0.5} ${-y * 0.68} ${x} ${-y * 0.72}V${-y * 0.05}Q${x} ${y * 0.62} 0 ${y}` +
        `Q${-x} ${y * 0.62} ${-x} ${-y * 0.05}V${-y * 0.72}Q${-x * 0.5} ${-y * 0.68} 0 ${-y}Z`;
}

/** A generator of numbers from 0 up to 1 that depends only on the seed text. */
export function chance(seed) {
    let state = [...seed].reduce((hash, c) => Math.imul(hash ^ c.codePointAt(0), 16777619), 2166136261);
    return () => {
        state = (Math.imul(state, 1664525) + 1013904223) | 0;
        return (Math.imul(state ^ (state >>> 15), 2246822507) >>> 0) / 2 ** 32;
    };
}
