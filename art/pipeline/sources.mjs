// Finds the generators and what they read.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

export const artDir = fileURLToPath(new URL('..', import.meta.url));
export const projectDir = path.dirname(artDir);
const contentDir = path.join(projectDir, 'standin/content');

/** The content files that generators may read. A change to one of them runs the build again. */
const contentFiles = ['adventure.yaml', 'cards.yaml'];

/** Every file below a folder, in a fixed order. */
export function filesIn(folder) {
    return fs.readdirSync(folder, { withFileTypes: true })
        .filter((entry) => entry.name !== 'node_modules')
        .flatMap((entry) => {
            const file = path.join(folder, entry.name);
            return entry.isDirectory() ? filesIn(file) : [file];
        })
        .sort();
}

export function allSources() {
    const content = contentFiles.map((name) => path.join(contentDir, name));
    return [...filesIn(artDir), ...content, path.join(projectDir, 'tools/packages.txt')];
}

/** The top-level list of a content file. */
export async function readContent(name) {
    if (!contentFiles.includes(name)) throw new Error(`add ${name} to contentFiles before reading it`);
    const { parse } = await import('yaml');
    return parse(fs.readFileSync(path.join(contentDir, name), 'utf8'), { merge: true });
}

/** What the modules of art/<folder> export by default, each entry with its module's `group` and `file`. */
export async function loadGenerators(folder) {
    const entries = new Map();
    for (const file of filesIn(path.join(artDir, folder)).filter((name) => name.endsWith('.mjs'))) {
        const group = path.basename(file, '.mjs');
        for (const entry of (await import(pathToFileURL(file))).default.flat(Infinity)) {
            const other = entries.get(entry.name);
            if (other) throw new Error(`${entry.name} is made by both ${other.group} and ${group}`);
            entries.set(entry.name, { ...entry, group, file });
        }
    }
    return [...entries.values()];
}

export const loadSprites = () => loadGenerators('sprites');
