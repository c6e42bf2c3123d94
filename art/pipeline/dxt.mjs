// A DXT1 encoder: every 4 x 4 block keeps two 16-bit colours and picks among four mixtures of them.

const pack565 = ([r, g, b]) => (quantise(r, 31) << 11) | (quantise(g, 63) << 5) | quantise(b, 31);
const unpack565 = (c) => [((c >> 11) * 255) / 31, (((c >> 5) & 63) * 255) / 63, ((c & 31) * 255) / 31];
const quantise = (value, top) => Math.round((Math.min(Math.max(value, 0), 255) * top) / 255);
const distance = (a, b) => (a[0] - b[0]) ** 2 + (a[1] - b[1]) ** 2 + (a[2] - b[2]) ** 2;

/** How much of the first colour each of the four indices stands for. */
const shares = [1, 0, 2 / 3, 1 / 3];

function farthestPair(texels) {
    const farthestFrom = (from) => texels.reduce((a, b) => (distance(b, from) > distance(a, from) ? b : a));
    const first = farthestFrom(texels[0]);
    return [first, farthestFrom(first)];
}

function fit(texels, ends) {
    // The larger colour comes first; the other order would mean a block with transparency.
    const colours = ends.map(pack565).sort((a, b) => b - a);
    const [first, second] = colours.map(unpack565);
    const choices = colours[0] === colours[1] ? [1] : shares;
    const palette = choices.map((share) => first.map((value, c) => value * share + second[c] * (1 - share)));
    let error = 0;
    const indices = texels.map((texel) => {
        let best = 0;
        for (let i = 1; i < palette.length; i++) {
            if (distance(texel, palette[i]) < distance(texel, palette[best])) best = i;
        }
        error += distance(texel, palette[best]);
        return best;
    });
    return { colours, indices, error };
}

/** The two colours that suit the chosen indices best, by least squares. */
function refine(texels, indices) {
    const sum = (term) => texels.reduce((total, texel, i) => total + term(shares[indices[i]], texel), 0);
    const [aa, ab, bb] = [sum((a) => a * a), sum((a) => a * (1 - a)), sum((a) => (1 - a) ** 2)];
    const determinant = aa * bb - ab * ab;
    if (determinant < 1e-6) return [texels[0], texels[0]];
    const sums = [0, 1, 2].map((c) => [sum((a, texel) => a * texel[c]), sum((a, texel) => (1 - a) * texel[c])]);
    return [sums.map(([ax, bx]) => (ax * bb - bx * ab) / determinant), sums.map(([ax, bx]) => (bx * aa - ax * ab) / determinant)];
}

/** Encodes an opaque bitmap whose sides are multiples of four, bottom row first as textures are stored. */
export function encodeDxt1({ width, height, pixels }) {
    const blocks = Buffer.alloc((width * height) / 2);
    for (let y = 0, out = 0; y < height; y += 4) {
        for (let x = 0; x < width; x += 4, out += 8) {
            const texels = [];
            for (let i = 0; i < 16; i++) {
                const at = ((height - 1 - y - (i >> 2)) * width + x + (i & 3)) * 4;
                texels.push([pixels[at], pixels[at + 1], pixels[at + 2]]);
            }
            const rough = fit(texels, farthestPair(texels));
            const fine = fit(texels, refine(texels, rough.indices));
            const { colours, indices } = fine.error < rough.error ? fine : rough;
            blocks.writeUInt16LE(colours[0], out);
            blocks.writeUInt16LE(colours[1], out + 2);
            blocks.writeInt32LE(indices.reduce((bits, index, i) => bits | (index << (2 * i)), 0), out + 4);
        }
    }
    return blocks;
}
