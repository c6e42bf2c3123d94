// Lays rectangles out on as little atlas as it can.

export const maxPageSide = 2048;

/** The lowest free spot for a box, given the height reached so far in each column of pixels. */
function lowestSpot(skyline, width) {
    let best;
    for (let x = 0; x + width <= skyline.length; x++) {
        if (x > 0 && skyline[x] === skyline[x - 1]) continue;
        const y = Math.max(...skyline.subarray(x, x + width));
        if (!best || y < best.y) best = { x, y };
    }
    return best;
}

function fillPage(boxes, pageWidth) {
    const skyline = new Int32Array(pageWidth);
    const page = { width: 0, height: 0, placed: [], left: [] };
    for (const box of boxes) {
        const spot = lowestSpot(skyline, box.width);
        if (!spot || spot.y + box.height > maxPageSide) {
            page.left.push(box);
            continue;
        }
        skyline.fill(spot.y + box.height, spot.x, spot.x + box.width);
        page.placed.push({ ...box, ...spot });
        page.width = Math.max(page.width, spot.x + box.width);
        page.height = Math.max(page.height, spot.y + box.height);
    }
    return page;
}

/** Gives pages {width, height, placed}, where `placed` holds the boxes with an `x` and a `y` added. */
export function pack(boxes) {
    const tooLarge = boxes.find((box) => Math.max(box.width, box.height) > maxPageSide);
    if (tooLarge) throw new Error(`${tooLarge.name} is too large to share a page: give it {alone: true}`);

    const pages = [];
    let left = [...boxes].sort((a, b) => b.height - a.height || b.width - a.width);
    while (left.length) {
        const tries = Array.from({ length: maxPageSide / 128 }, (_, i) => fillPage(left, (i + 1) * 128));
        const [best] = tries.sort((a, b) => a.left.length - b.left.length || a.width * a.height - b.width * b.height);
        pages.push(best);
        left = best.left;
    }
    return pages;
}
