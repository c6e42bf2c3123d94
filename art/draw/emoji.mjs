// Flags from Noto Color Emoji. The font keeps each as a PNG, behind a ligature of two letters;
// rsvg-convert cannot draw such glyphs, so they are taken straight from its tables.
import fs from 'node:fs';
import { times } from './svg.mjs';

const font = fs.readFileSync('/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf');
const u16 = (at) => font.readUInt16BE(at);
const u32 = (at) => font.readUInt32BE(at);

const tableAt = (tag) => u32(times(u16(4), (i) => 12 + 16 * i).find((at) => font.toString('latin1', at, at + 4) === tag) + 8);

/** The places that a counted list of 16-bit offsets, `skip` bytes into a table, points to. */
const listed = (table, skip) => times(u16(table + skip), (i) => table + u16(table + skip + 2 + 2 * i));

function glyphOf(codePoint) {
    const cmap = tableAt('cmap');
    const map = times(u16(cmap + 2), (i) => cmap + u32(cmap + 8 + 8 * i)).find((at) => u16(at) === 12);
    const range = times(u32(map + 12), (i) => map + 16 + 12 * i).find((at) => u32(at) <= codePoint && codePoint <= u32(at + 4));
    return u32(range + 8) + codePoint - u32(range);
}

function coveredGlyphs(coverage) {
    if (u16(coverage) === 1) return times(u16(coverage + 2), (i) => u16(coverage + 4 + 2 * i));
    return times(u16(coverage + 2), (i) => coverage + 4 + 6 * i).flatMap((at) => times(u16(at + 2) - u16(at) + 1, (i) => u16(at) + i));
}

function ligatureOf(first, second) {
    const gsub = tableAt('GSUB');
    const ligatureLookups = listed(gsub + u16(gsub + 8), 0).filter((lookup) => u16(lookup) === 4);
    for (const table of ligatureLookups.flatMap((lookup) => listed(lookup, 4))) {
        const set = listed(table, 4)[coveredGlyphs(table + u16(table + 2)).indexOf(first)];
        const ligature = set && listed(set, 0).find((at) => u16(at + 2) === 2 && u16(at + 4) === second);
        if (ligature) return u16(ligature);
    }
    return undefined;
}

function pngOf(glyph) {
    const cblc = tableAt('CBLC');
    const ranges = cblc + u32(cblc + 8);
    const range = times(u32(cblc + 16), (i) => ranges + 8 * i).find((at) => u16(at) <= glyph && glyph <= u16(at + 2));
    const index = ranges + u32(range + 4);
    const record = tableAt('CBDT') + u32(index + 4) + u32(index + 8 + 4 * (glyph - u16(range)));
    return font.subarray(record + 9, record + 9 + u32(record + 5));
}

/** The address of a country's flag, for an <image>: 136 x 128 pixels. */
export function flagPicture(code) {
    const glyph = ligatureOf(...[...code].map((letter) => glyphOf(0x1f1e6 + letter.charCodeAt(0) - 65)));
    if (!glyph) throw new Error(`there is no flag for "${code}"`);
    return `data:image/png;base64,${pngOf(glyph).toString('base64')}`;
}
