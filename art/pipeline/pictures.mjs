// The card pictures that the locator serves, one for each card of the catalogue.
import path from 'node:path';
import { cached, digest, digestOfFiles } from './cache.mjs';
import { encodeDxt1 } from './dxt.mjs';
import { bitmapOf } from './raster.mjs';

const codeDigest = digestOfFiles(new URL('dxt.mjs', import.meta.url));

export async function buildPictures(sprites, output) {
    await Promise.all(sprites.filter(({ group }) => group === 'Picture').map(async (picture) => {
        const file = await cached(`${digest(codeDigest, picture.svg)}.dxt`, async () => encodeDxt1(await bitmapOf(picture)));
        output.copy(`pictures/${path.basename(picture.name)}.dxt`, file);
    }));
}
