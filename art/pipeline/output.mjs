import fs from 'node:fs';
import path from 'node:path';
import { replaceFile } from './cache.mjs';

/** The folder that the game reads. Its stamp says which sources it was made from and what it should hold. */
export class Output {
    #names = new Set(['stamp.json']);

    constructor(folder, sourcesDigest) {
        this.folder = folder;
        this.sourcesDigest = sourcesDigest;
    }

    isCurrent() {
        const stamp = this.#stamp();
        return stamp?.sources === this.sourcesDigest && stamp.names.every((name) => fs.existsSync(this.#path(name)));
    }

    write(name, bytes) {
        this.#put(name, (temporary) => fs.writeFileSync(temporary, bytes));
    }

    /** Shares the file's storage where the file system allows it. */
    copy(name, source) {
        this.#put(name, (temporary) => {
            try {
                fs.linkSync(source, temporary);
            } catch {
                fs.copyFileSync(source, temporary);
            }
        });
    }

    /** Removes what the last build made and this one did not, and stamps the folder. */
    finish() {
        for (const name of this.#stamp()?.names ?? []) {
            if (!this.#names.has(name)) fs.rmSync(this.#path(name), { force: true });
        }
        this.write('stamp.json', JSON.stringify({ sources: this.sourcesDigest, names: [...this.#names] }));
    }

    #stamp() {
        const file = this.#path('stamp.json');
        return fs.existsSync(file) ? JSON.parse(fs.readFileSync(file, 'utf8')) : undefined;
    }

    #path(name) {
        return path.join(this.folder, name);
    }

    #put(name, write) {
        this.#names.add(name);
        replaceFile(this.#path(name), write);
    }
}
