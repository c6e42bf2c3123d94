import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import test from 'node:test';
import { at, rect, sprite } from '../../art/draw/svg.mjs';

const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'tarvelund-art-'));
process.on('exit', () => fs.rmSync(scratch, { recursive: true }));
process.env.XDG_CACHE_HOME = scratch;  // Read when the pipeline is loaded.
const { buildAtlas } = await import('../../art/pipeline/atlas.mjs');
const { encodeDxt1 } = await import('../../art/pipeline/dxt.mjs');
const { Output } = await import('../../art/pipeline/output.mjs');
const { maxPageSide, pack } = await import('../../art/pipeline/pack.mjs');
const { margin, outlineOf } = await import('../../art/pipeline/outline.mjs');

test('packed boxes neither overlap nor leave their page', () => {
    const boxes = Array.from({ length: 150 }, (_, i) => ({ name: `${i}`, width: 20 + ((i * 97) % 400), height: 20 + ((i * 61) % 380) }));
    const pages = pack(boxes);
    assert.ok(pages.length > 1);
    assert.equal(pages.flatMap((page) => page.placed).length, boxes.length);
    const apart = (a, b) => a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
    for (const { width, height, placed } of pages) {
        assert.ok(Math.max(width, height) <= maxPageSide);
        for (const a of placed) assert.ok(a.x + a.width <= width && a.y + a.height <= height && placed.every((b) => a === b || apart(a, b)));
    }
    assert.throws(() => pack([{ name: 'Huge', width: maxPageSide + 1, height: 1 }]), /Huge/);
});

test('an outline keeps every coloured texel a margin inside its bounds and outside its hole', () => {
    // A frame of 100 by 80 texels: coloured from 10 to 90 across and 5 to 70 down, but for a window of 60 by 40.
    const [width, height] = [100, 80];
    const coloured = (x, y) => x >= 10 && x < 90 && y >= 5 && y < 70 && !(x >= 20 && x < 80 && y >= 15 && y < 55);
    const pixels = Buffer.alloc(width * height * 4);
    for (let y = 0; y < height; y++) {
        for (let x = 0; x < width; x++) if (coloured(x, y)) pixels.writeUInt32LE(0x40102030, (y * width + x) * 4);
    }
    const { bounds, hole } = outlineOf({ width, height, pixels });
    // From the bottom up, where the frame spans rows 10 to 75 and its window rows 25 to 65.
    assert.deepEqual(bounds, [10 - margin, 10 - margin, 90 + margin, 75 + margin]);
    assert.deepEqual(hole, [20 + margin, 25 + margin, 80 - margin, 65 - margin]);

    const full = Buffer.alloc(16 * 16 * 4, 0xff);
    assert.equal(outlineOf({ width: 16, height: 16, pixels: full }), undefined);
    assert.deepEqual(outlineOf({ width: 16, height: 16, pixels: Buffer.alloc(16 * 16 * 4) }), { bounds: [0, 0, 0, 0] });
});

test('a page holds premultiplied pixels, top row first, with the edge repeated around them', async () => {
    const folder = path.join(scratch, 'atlas');
    const halves = [at(0, -2, rect(8, 4, { fill: '#ff0000' })), at(0, 2, rect(8, 4, { fill: '#0000ff', opacity: 0.2 }))];
    await buildAtlas([{ ...sprite('Halves', [8, 8], halves, { border: [1, 2, 3, 0] }), group: 'Test' }], new Output(folder, ''));

    const { pages: [page], sprites: { Halves: { x, y, w, h, border } } } = JSON.parse(fs.readFileSync(path.join(folder, 'atlas/index.json')));
    const pixels = fs.readFileSync(path.join(folder, 'atlas', page.file));
    const pixel = (column, row) => [...pixels.subarray((row * page.width + column) * 4).subarray(0, 4)];
    assert.deepEqual([w, h, border], [16, 16, [2, 4, 6, 0]]);
    for (const out of [0, 2]) {
        assert.deepEqual(pixel(x - out, y - out), [255, 0, 0, 255]);
        assert.deepEqual(pixel(x + w - 1 + out, y + h - 1 + out), [0, 0, 51, 51]);
    }
});

test('an output folder notices new sources and lost files, and drops what is no longer made', () => {
    const folder = path.join(scratch, 'output');
    const build = (sources, ...names) => {
        const output = new Output(folder, sources);
        for (const name of names) output.write(name, name);
        output.finish();
    };
    build('first', 'kept', 'dropped');
    assert.ok(new Output(folder, 'first').isCurrent());
    assert.ok(!new Output(folder, 'second').isCurrent());
    build('second', 'kept');
    assert.deepEqual(fs.readdirSync(folder).sort(), ['kept', 'stamp.json']);
    fs.rmSync(path.join(folder, 'kept'));
    assert.ok(!new Output(folder, 'second').isCurrent());
});

test('DXT1 blocks start at the bottom row and are never transparent', () => {
    const rows = ['ff0000ff', 'ff0000ff', 'ff0000ff', 'ff0000ff', '000000ff', '555555ff', 'aaaaaaff', 'ffffffff'];
    const pixels = Buffer.from(rows.map((row) => row.repeat(4)).join(''), 'hex');
    assert.equal(encodeDxt1({ width: 4, height: 8, pixels }).toString('hex'), 'ffff000000aaff55' + '00f800f800000000');
});
