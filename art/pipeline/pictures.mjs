// The card pictures that the locator serves, one for each card of the catalogue.
import { cardPicture } from '../draw/scenery.mjs';
import { sprite } from '../draw/svg.mjs';
import { cached, digest, digestOfFiles } from './cache.mjs';
import { encodeDxt1 } from './dxt.mjs';
import { bitmapOf } from './raster.mjs';
import { readContent } from './sources.mjs';

const codeDigest = digestOfFiles(new URL('dxt.mjs', import.meta.url));

export async function loadPictures() {
    const cards = (await readContent('cards.yaml')).filter((card) => card.picture);
    return cards.map(({ code, picture }) => sprite(code, [128, 128], cardPicture(picture.emblem, picture.sky), { scale: 2 }));
}

export async function buildPictures(output) {
    await Promise.all((await loadPictures()).map(async (picture) => {
        const file = await cached(`${digest(codeDigest, picture.svg)}.dxt`, async () => encodeDxt1(await bitmapOf(picture)));
        output.copy(`pictures/${picture.name}.dxt`, file);
    }));
}
