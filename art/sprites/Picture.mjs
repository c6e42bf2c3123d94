// A picture for each card of the catalogue. The client falls back on these, and the locator serves them compressed.
import { cardPicture } from '../draw/scenery.mjs';
import { sprite } from '../draw/svg.mjs';
import { readContent } from '../pipeline/sources.mjs';

const cards = await readContent('cards.yaml');

export default cards.map(({ code, picture }) => sprite(`pics/${code}`, [128, 128], cardPicture(picture.emblem, picture.sky), { alone: true }));
