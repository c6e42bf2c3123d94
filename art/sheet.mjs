// Draws a contact sheet and prints where it is:
//   node art/sheet.mjs Kit                the sprites of art/sprites/Kit.mjs
//   node art/sheet.mjs 'Back_|Hero/Logo'  the sprites whose names match
//   node art/sheet.mjs --emblems 'sword'  the emblems there are to choose from
import fs from 'node:fs';
import path from 'node:path';
import { emblem, emblemNames } from './draw/emblems.mjs';
import { element, sprite } from './draw/svg.mjs';
import { pngOf, svgToPng } from './pipeline/raster.mjs';
import { loadSprites, projectDir } from './pipeline/sources.mjs';

const sheetWidth = 1800;
const [zoom, largest, gap, captionHeight] = [1.25, 580, 10, 16];

async function choose([first = '', second = '']) {
    if (first === '--emblems') {
        return emblemNames().filter((name) => name.match(second)).map((name) => sprite(name, [84, 84], emblem(name, 76)));
    }
    const sprites = await loadSprites();
    const group = sprites.filter((each) => each.group === first);
    return group.length ? group : sprites.filter(({ name }) => name.match(first));
}

function arrange(sprites) {
    let [x, y, bottom] = [gap, gap, 0];
    const cells = sprites.map((each) => {
        const factor = Math.min(zoom / each.scale, largest / each.width);
        const [width, height] = [each.width * factor, each.height * factor];
        const room = Math.max(width, each.name.length * 5.6) + gap;
        if (x + room > sheetWidth) [x, y] = [gap, bottom];
        bottom = Math.max(bottom, y + height + captionHeight + gap);
        x += room;
        return { each, box: { x: x - room, y, width, height } };
    });
    return { cells, height: Math.ceil(bottom) };
}

async function drawCell({ each, box }) {
    const href = `data:image/png;base64,${(await pngOf(each)).toString('base64')}`;
    const caption = { x: box.x, y: box.y + box.height + 12, fill: '#cfd6ee', fontSize: 11, fontFamily: 'Vazirmatn' };
    return element('image', { ...box, href }) + element('text', caption, each.name);
}

const chosen = await choose(process.argv.slice(2));
if (!chosen.length) throw new Error('nothing matches');
const { cells, height } = arrange(chosen);
const svg = element('svg', { xmlns: 'http://www.w3.org/2000/svg', width: sheetWidth, height },
    element('rect', { width: sheetWidth, height, fill: '#1b2447' }), await Promise.all(cells.map(drawCell)));

const name = process.argv.slice(2).join(' ').match(/\w+/)?.[0] ?? 'all';
const file = path.join(projectDir, 'build/sheets', `${name}.png`);
fs.mkdirSync(path.dirname(file), { recursive: true });
fs.writeFileSync(file, await svgToPng('the sheet', svg));
console.log(file);
