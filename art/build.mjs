// Makes the atlases, fonts, card pictures, sounds and the map's level items: node art/build.mjs [output folder]
import fs from 'node:fs';
import path from 'node:path';
import { levelItems } from './map/roads.mjs';
import { buildAtlas } from './pipeline/atlas.mjs';
import { digest, pruneCache } from './pipeline/cache.mjs';
import { fontFiles } from './pipeline/fonts.mjs';
import { Output } from './pipeline/output.mjs';
import { buildPictures } from './pipeline/pictures.mjs';
import { buildSounds } from './pipeline/sounds.mjs';
import { allSources, loadSprites, projectDir } from './pipeline/sources.mjs';

const folder = path.resolve(process.argv[2] ?? path.join(projectDir, 'build/art'));
const output = new Output(folder, digest(...allSources().flatMap((file) => [file, fs.readFileSync(file)])));

if (!output.isCurrent()) {
    for (const [name, file] of Object.entries(fontFiles)) output.copy(`fonts/${name}.ttf`, file);
    const sprites = await loadSprites();
    await Promise.all([buildAtlas(sprites, output), buildPictures(sprites, output), buildSounds(output)]);
    output.write('Map/Levels.yaml', levelItems);
    output.finish();
    pruneCache();
}
