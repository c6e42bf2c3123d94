// A store of finished files, named by a digest of what they were made from. All checkouts share it:
// a file appears in one step and never changes afterwards, so builds can run side by side.
import crypto from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

export const cacheDir = path.join(process.env.XDG_CACHE_HOME || path.join(os.homedir(), '.cache'), 'tarvelund-build');
const keepUnusedMs = 14 * 24 * 3600 * 1000;
const underWay = new Map();

export function digest(...pieces) {
    const hash = crypto.createHash('sha256');
    for (const piece of pieces) hash.update(`${piece.length}:`).update(piece);
    return hash.digest('hex').slice(0, 32);
}

/** A digest of source files, given as URLs or paths, for results that depend on code. */
export const digestOfFiles = (...files) => digest(...files.map((file) => fs.readFileSync(file)));

/** Lets `write` fill a temporary file, which then takes the place of `file`. */
export function replaceFile(file, write) {
    fs.mkdirSync(path.dirname(file), { recursive: true });
    const temporary = `${file}.${crypto.randomUUID()}.part`;
    write(temporary);
    fs.renameSync(temporary, file);
    // Renaming does nothing when both names are links to the same file.
    fs.rmSync(temporary, { force: true });
}

async function fetchOrMake(file, make) {
    if (fs.existsSync(file)) {
        fs.utimesSync(file, new Date(), new Date());
        return file;
    }
    const bytes = await make();
    replaceFile(file, (temporary) => fs.writeFileSync(temporary, bytes));
    return file;
}

/** The path of the cached file of that name, whose bytes come from `make` when it is not there yet. */
export function cached(name, make) {
    if (!underWay.has(name)) underWay.set(name, fetchOrMake(path.join(cacheDir, name), make));
    return underWay.get(name);
}

export function pruneCache() {
    if (!fs.existsSync(cacheDir)) return;
    for (const name of fs.readdirSync(cacheDir)) {
        const file = path.join(cacheDir, name);
        const status = fs.statSync(file, { throwIfNoEntry: false });
        if (status?.isFile() && Date.now() - status.mtimeMs > keepUnusedMs) fs.rmSync(file, { force: true });
    }
}
