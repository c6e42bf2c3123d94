// The map of the adventure: one picture, cut into tiles that each have a page of their own.
import { grain } from '../draw/paint.mjs';
import { at, rect, sprite, times } from '../draw/svg.mjs';
import { border, ground, height, soil, things, width } from '../map/land.mjs';

const size = 350;
const columns = width / size;
const reach = size / 2 + 280;

// Nothing here is blurred, for a blur would stop at the edge of its tile and leave a seam.
function tile(i) {
    const [x, y] = [((i % columns) + 0.5) * size, (Math.floor(i / columns) + 0.5) * size];
    const inView = things.filter((thing) => Math.abs(thing.x - x) < reach && Math.abs(thing.y - y) < reach);
    const picture = at(-x, -y,
        soil, grain(rect(size, size, { x: x - size / 2, y: y - size / 2 }), 0.02), ground,
        inView.map((thing) => at(thing.x, thing.y, thing.body)), border);
    return sprite(`Map/map-${i + 1}`, [size, size], picture, { scale: 1.6, page: `Map.${i + 1}` });
}

export default times((columns * height) / size, tile);
