// SVG as plain strings. Drawings are in canvas units, with the origin in the centre and y pointing down.
// Wherever a body is asked for, strings and nested arrays of strings will do; false and undefined are left out.
import crypto from 'node:crypto';

const camelCaseAttributes = /^(viewBox|stdDeviation|baseFrequency|numOctaves|\w+Units|\w+Transform)$/;
const definitions = new Map();

const join = (body) => [body].flat(Infinity).filter(Boolean).join('');
const attributeName = (name) => (camelCaseAttributes.test(name) ? name : name.replace(/[A-Z]/g, (c) => `-${c.toLowerCase()}`));

/** Attributes are written in camel case: {strokeWidth: 2}. */
export function element(tag, attributes = {}, ...body) {
    const written = Object.entries(attributes)
        .filter(([, value]) => value !== undefined)
        .map(([name, value]) => ` ${attributeName(name)}="${value}"`);
    return `<${tag}${written.join('')}>${join(body)}</${tag}>`;
}

/** Registers a gradient, pattern, filter or clip and gives the reference to it. */
export function define(tag, attributes, ...body) {
    const id = `d${crypto.createHash('sha1').update(element(tag, attributes, body)).digest('hex').slice(0, 10)}`;
    definitions.set(id, element(tag, { id, ...attributes }, body));
    return `url(#${id})`;
}

function usedDefinitions(text, found = new Set()) {
    for (const [, id] of text.matchAll(/url\(#(\w+)\)/g)) {
        const definition = definitions.get(id);
        if (!found.has(definition)) usedDefinitions(definition, found.add(definition));
    }
    return found;
}

/**
 * A sprite of the given size in canvas units. Options:
 *   scale   pixels for each unit; 2 is sharp on a 1080-line screen
 *   border  what does not stretch, in units: one number, or [left, bottom, right, top]
 *   page    the atlas page to share, when not that of the generator's file
 *   alone   a page of its own, for a picture that tiles or is very large
 */
export function sprite(name, [w, h], body, { scale = 2, border = 0, pivot = [0.5, 0.5], page, alone = false } = {}) {
    const [width, height] = [Math.round(w * scale), Math.round(h * scale)];
    const drawing = join(body);
    const viewBox = `${-w / 2} ${-h / 2} ${w} ${h}`;
    const svg = element('svg', { xmlns: 'http://www.w3.org/2000/svg', width, height, viewBox },
        element('defs', {}, [...usedDefinitions(drawing)]), drawing);
    const sides = Array.isArray(border) ? border : Array(4).fill(border);
    return { name, width, height, svg, scale, border: sides.map((side) => Math.round(side * scale)), pivot, page, alone };
}

export const group = (style, ...body) => element('g', style, body);
export const path = (d, style) => element('path', { d, ...style });
export const circle = (r, style) => element('circle', { r, ...style });
export const ellipse = (rx, ry, style) => element('ellipse', { rx, ry, ...style });
export const rect = (width, height, style) => element('rect', { x: -width / 2, y: -height / 2, width, height, ...style });

/** The style of a line without a fill. */
export const line = (stroke, strokeWidth = 1, more = {}) => ({ fill: 'none', stroke, strokeWidth, strokeLinejoin: 'round', ...more });

export const at = (x, y, ...body) => group({ transform: `translate(${x} ${y})` }, body);
export const turned = (degrees, ...body) => group({ transform: `rotate(${degrees})` }, body);
/** The factor is one number or [x, y]. */
export const scaled = (factor, ...body) => group({ transform: `scale(${[factor].flat().join(' ')})` }, body);
export const faded = (opacity, ...body) => group({ opacity }, body);
export const clipped = (d, ...body) => group({ clipPath: define('clipPath', {}, path(d, { clipRule: 'evenodd' })) }, body);

/** The body and its mirror image. */
export const mirrored = (...body) => join([body, scaled([-1, 1], body)]);
export const inFourCorners = (...body) => join([mirrored(body), scaled([1, -1], mirrored(body))]);
export const times = (count, make) => Array.from({ length: count }, (_, i) => make(i));
/** The body, repeated around the origin. */
export const around = (count, ...body) => join(times(count, (i) => turned((360 * i) / count, body)));

/** One line of lettering, centred on the origin. Only for what is never translated. */
export function lettering(text, fontSize, style) {
    return element('text', { y: fontSize * 0.34, fontSize, fontFamily: 'Cinzel', fontWeight: 900, textAnchor: 'middle', ...style }, text);
}
