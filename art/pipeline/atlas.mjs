// Puts sprites on pages of raw premultiplied RGBA, and writes the index that the engine reads.
import fs from 'node:fs';
import { cached, digest, digestOfFiles } from './cache.mjs';
import { outlineOf } from './outline.mjs';
import { pack } from './pack.mjs';
import { bitmapOf } from './raster.mjs';

/** Pixels around a sprite that repeat its edge, so that filtering never reaches a neighbour. */
const gutter = 4;
const codeDigest = digestOfFiles(new URL(import.meta.url), new URL('png.mjs', import.meta.url));
const outlineDigest = digestOfFiles(new URL('outline.mjs', import.meta.url), new URL('png.mjs', import.meta.url));

function boxOf(sprite) {
    const margin = sprite.alone ? 0 : gutter;
    return { name: sprite.name, sprite, margin, width: sprite.width + 2 * margin, height: sprite.height + 2 * margin };
}

/** Gives pages {file, width, height, placed}. */
export function layOut(sprites) {
    const byPage = new Map();
    for (const sprite of sprites) {
        const name = sprite.alone ? sprite.name.replaceAll('/', '.') : sprite.page ?? sprite.group;
        byPage.set(name, [...(byPage.get(name) ?? []), boxOf(sprite)]);
    }
    return [...byPage].flatMap(([name, boxes]) => {
        const [first] = boxes;
        const pages = first.sprite.alone ? [{ ...first, placed: [{ ...first, x: 0, y: 0 }] }] : pack(boxes);
        return pages.map(({ width, height, placed }, i) => ({ file: `${name}-${i}.rgba`, width, height, placed }));
    });
}

function blit(page, pageWidth, box, { width, height, pixels }) {
    for (let y = 0; y < box.height; y++) {
        const from = Math.min(Math.max(y - box.margin, 0), height - 1) * width * 4;
        const row = pixels.subarray(from, from + width * 4);
        const start = ((box.y + y) * pageWidth + box.x) * 4;
        const [inner, innerEnd] = [start + box.margin * 4, start + (box.margin + width) * 4];
        page.fill(row.subarray(0, 4), start, inner).fill(row.subarray(-4), innerEnd, start + box.width * 4);
        row.copy(page, inner);
    }
}

async function paint({ width, height, placed }) {
    const page = Buffer.alloc(width * height * 4);
    await Promise.all(placed.map(async (box) => blit(page, width, box, await bitmapOf(box.sprite))));
    return page;
}

/** What of the sprite is worth drawing, worked out once for all checkouts. Sliced sprites are not drawn whole. */
async function outlineEntry(sprite) {
    if (sprite.border.some((side) => side > 0)) return {};
    const file = await cached(`${digest(outlineDigest, sprite.svg)}.outline.json`,
        async () => JSON.stringify(outlineOf(await bitmapOf(sprite)) ?? null));
    const outline = JSON.parse(fs.readFileSync(file, 'utf8'));
    return outline ? { outline } : {};
}

async function indexEntry({ sprite, x, y, margin }, page) {
    const { width: w, height: h, scale, border, pivot } = sprite;
    return [sprite.name, { page, x: x + margin, y: y + margin, w, h, scale, border, pivot, ...await outlineEntry(sprite) }];
}

export async function buildAtlas(sprites, output) {
    const pages = layOut(sprites);
    await Promise.all(pages.map(async (page) => {
        const key = digest(codeDigest, ...page.placed.map((box) => `${box.x},${box.y},${box.margin}${box.sprite.svg}`));
        output.copy(`atlas/${page.file}`, await cached(`${key}.rgba`, () => paint(page)));
    }));
    output.write('atlas/index.json', JSON.stringify({
        pages: pages.map(({ file, width, height }) => ({ file, width, height })),
        sprites: Object.fromEntries(await Promise.all(pages.flatMap((page, i) => page.placed.map((box) => indexEntry(box, i))))),
    }));
}
