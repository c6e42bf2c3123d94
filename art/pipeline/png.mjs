// Reads the PNG files that rsvg-convert writes: 8 bits a channel, RGB or RGBA, not interlaced.
import zlib from 'node:zlib';

function paeth(left, up, corner) {
    const [toLeft, toUp, toCorner] = [Math.abs(up - corner), Math.abs(left - corner), Math.abs(left + up - 2 * corner)];
    if (toLeft <= toUp && toLeft <= toCorner) return left;
    return toUp <= toCorner ? up : corner;
}

const predictors = [() => 0, (left) => left, (left, up) => up, (left, up) => (left + up) >> 1, paeth];

function imageData(png) {
    const chunks = [];
    for (let at = 8; at < png.length; at += png.readUInt32BE(at) + 12) {
        if (png.toString('latin1', at + 4, at + 8) === 'IDAT') chunks.push(png.subarray(at + 8, at + 8 + png.readUInt32BE(at)));
    }
    return zlib.inflateSync(Buffer.concat(chunks));
}

/** Gives {width, height, pixels}: premultiplied RGBA, top row first. */
export function decodePng(png) {
    const [width, height] = [png.readUInt32BE(16), png.readUInt32BE(20)];
    const channels = { 2: 3, 6: 4 }[png[25]];
    if (png[24] !== 8 || !channels || png[28] !== 0) throw new Error('unsupported kind of PNG');

    const data = imageData(png);
    const stride = width * channels;
    const pixels = Buffer.alloc(width * height * 4);
    let above = Buffer.alloc(stride);
    for (let y = 0, out = 0; y < height; y++) {
        const start = y * (stride + 1);
        const predict = predictors[data[start]];
        const row = data.subarray(start + 1, start + 1 + stride);
        for (let i = 0; i < channels; i++) row[i] += predict(0, above[i], 0);
        for (let i = channels; i < stride; i++) row[i] += predict(row[i - channels], above[i], above[i - channels]);
        for (let i = 0; i < stride; i += channels) {
            const alpha = channels === 4 ? row[i + 3] : 255;
            for (let c = 0; c < 3; c++) pixels[out++] = (row[i + c] * alpha + 127) / 255;
            pixels[out++] = alpha;
        }
        above = row;
    }
    return { width, height, pixels };
}
