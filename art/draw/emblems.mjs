// Emblems from game-icons.net, by their names there. `node art/sheet.mjs --emblems WORD` shows the choice.
import { createRequire } from 'node:module';
import { colour, ivory } from './paint.mjs';
import { at, path, scaled } from './svg.mjs';

let icons;
const allIcons = () => (icons ??= createRequire(import.meta.url)('@iconify-json/game-icons/icons.json').icons);

export const emblemNames = () => Object.keys(allIcons());

/** An emblem that fills a square of the given size. An `outline` of 0 leaves the dark edge out. */
export function emblem(name, size, { fill = ivory, outline = 24, edge = colour.ink } = {}) {
    const icon = allIcons()[name];
    if (!icon) throw new Error(`there is no emblem named "${name}"`);
    const d = icon.body.match(/ d="([^"]+)"/)[1];
    const edgeStyle = { fill: edge, stroke: edge, strokeWidth: outline, strokeLinejoin: 'round' };
    return scaled(size / 512, at(-256, -256, outline > 0 && path(d, edgeStyle), path(d, { fill })));
}
