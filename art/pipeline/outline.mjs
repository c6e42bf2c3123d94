// Finds the part of a sprite that is worth drawing, so that the engine does not fill its empty margins, nor a large
// empty hole in it, such as the window of a frame or the middle of a ring.
//
// Both are boxes of texels, counted from the bottom left corner. Every texel that has any colour lies within `bounds`
// and outside the `hole`, at least `margin` texels away from their edges, so that linear filtering at the sprite's own
// size and at half of it, which are the sizes that the engine uses the outline at, never reaches over them.

export const margin = 4;

/** A hole is worth the three more pieces that it takes only when it is this share of the bounds at least. */
const smallestHole = 0.2;

/** Counts in a table with a row and column of zeros in front, so that any box is summed from four corners. */
function summedTable(width, height, counts) {
    const table = new Int32Array((width + 1) * (height + 1));
    for (let y = 0; y < height; y++) {
        let row = 0;
        for (let x = 0; x < width; x++) {
            row += counts(y * width + x);
            table[(y + 1) * (width + 1) + x + 1] = table[y * (width + 1) + x + 1] + row;
        }
    }
    return (x0, y0, x1, y1) => {
        const at = (x, y) => table[y * (width + 1) + x];
        return at(x1, y1) - at(x0, y1) - at(x1, y0) + at(x0, y0);
    };
}

/** The largest box [x0, y0, x1, y1] of cells for which `free(x, y)` holds, row 0 first. */
function largestBox(width, height, free) {
    const heights = new Int32Array(width);
    let best = { area: 0 };
    for (let y = 0; y < height; y++) {
        for (let x = 0; x < width; x++) heights[x] = free(x, y) ? heights[x] + 1 : 0;
        // The columns to the left whose heights rise, each with the leftmost place that it reaches.
        const stack = [];
        for (let x = 0; x <= width; x++) {
            const h = x < width ? heights[x] : 0;
            let start = x;
            while (stack.length && stack.at(-1).h >= h) {
                const top = stack.pop();
                const area = top.h * (x - top.start);
                if (area > best.area) best = { area, box: [top.start, y + 1 - top.h, x, y + 1] };
                start = top.start;
            }
            stack.push({ h, start });
        }
    }
    return best.box;
}

/**
 * Gives {bounds, hole}, the hole being optional, or nothing when the whole sprite is worth drawing. `pixels` are
 * premultiplied RGBA with the top row first.
 */
export function outlineOf({ width, height, pixels }) {
    const coloured = summedTable(width, height, (i) => (pixels.readUInt32LE(i * 4) !== 0 ? 1 : 0));
    // With the rows from the bottom up, as the engine counts them.
    const anyIn = (x0, y0, x1, y1) => coloured(x0, height - y1, x1, height - y0) > 0;
    if (!anyIn(0, 0, width, height)) return { bounds: [0, 0, 0, 0] };

    let [left, right] = [0, width];
    while (!anyIn(left, 0, left + 1, height)) left++;
    while (!anyIn(right - 1, 0, right, height)) right--;
    let [bottom, top] = [0, height];
    while (!anyIn(0, bottom, width, bottom + 1)) bottom++;
    while (!anyIn(0, top - 1, width, top)) top--;
    const bounds = [Math.max(0, left - margin), Math.max(0, bottom - margin),
        Math.min(width, right + margin), Math.min(height, top + margin)];

    // A texel of the hole lies within the bounds and has no colour within the margin.
    const [x0, y0, x1, y1] = bounds;
    const clear = (x, y) => !anyIn(Math.max(0, x0 + x - margin), Math.max(0, y0 + y - margin),
        Math.min(width, x0 + x + margin + 1), Math.min(height, y0 + y + margin + 1));
    const found = largestBox(x1 - x0, y1 - y0, clear);
    const hole = found && [found[0] + x0, found[1] + y0, found[2] + x0, found[3] + y0];
    const area = ([x0, y0, x1, y1]) => (x1 - x0) * (y1 - y0);
    const worthHole = hole && area(hole) >= smallestHole * area(bounds);
    if (!worthHole && area(bounds) === width * height) return undefined;
    return worthHole ? { bounds, hole } : { bounds };
}
