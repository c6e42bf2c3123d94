// Turns SVG text into pixels, several pictures at a time.
import { execFile } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import { cached, digest } from './cache.mjs';
import { fontConfiguration } from './fonts.mjs';
import { decodePng } from './png.mjs';

let freeSlots = os.cpus().length || 1;
const waiting = [];

async function inSlot(work) {
    if (freeSlots > 0) freeSlots--;
    else await new Promise((resume) => waiting.push(resume));
    try {
        return await work();
    } finally {
        if (waiting.length) waiting.shift()();
        else freeSlots++;
    }
}

export async function svgToPng(name, svg) {
    const env = { ...process.env, FONTCONFIG_FILE: await fontConfiguration() };
    return inSlot(() => new Promise((resolve, reject) => {
        const done = (error, png, complaint) =>
            (error ? reject(new Error(`cannot draw ${name}: ${complaint.length ? complaint : error.message}`)) : resolve(png));
        const child = execFile('rsvg-convert', ['--unlimited'], { env, encoding: 'buffer', maxBuffer: 1 << 28 }, done);
        child.stdin.on('error', () => {});  // A converter that gives up early is reported by `done`.
        child.stdin.end(svg);
    }));
}

/** The bytes of a sprite's PNG, drawn once for all checkouts. */
export async function pngOf({ name, svg }) {
    return fs.readFileSync(await cached(`${digest(svg)}.png`, () => svgToPng(name, svg)));
}

export const bitmapOf = async (sprite) => decodePng(await pngOf(sprite));
