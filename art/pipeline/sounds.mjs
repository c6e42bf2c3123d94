// Synthesises the sounds into mono 16-bit WAV files.
import path from 'node:path';
import { rate } from '../synth/signal.mjs';
import { cached, digest, digestOfFiles } from './cache.mjs';
import { artDir, filesIn, loadGenerators } from './sources.mjs';

export function encodeWav(samples) {
    const wav = Buffer.alloc(44 + samples.length * 2);
    wav.write('RIFF    WAVEfmt ');
    wav.writeUInt32LE(wav.length - 8, 4);
    wav.writeUInt32LE(16, 16);
    wav.writeUInt16LE(1, 20);  // PCM
    wav.writeUInt16LE(1, 22);  // channels
    wav.writeUInt32LE(rate, 24);
    wav.writeUInt32LE(rate * 2, 28);  // bytes a second
    wav.writeUInt16LE(2, 32);  // bytes a frame
    wav.writeUInt16LE(16, 34);  // bits a sample
    wav.write('data', 36);
    wav.writeUInt32LE(samples.length * 2, 40);
    samples.forEach((sample, i) => wav.writeInt16LE(Math.round(sample * 32767), 44 + i * 2));
    return wav;
}

export async function buildSounds(output) {
    const synthDigest = digestOfFiles(new URL(import.meta.url), ...filesIn(path.join(artDir, 'synth')));
    for (const sound of await loadGenerators('sounds')) {
        const key = digest(synthDigest, digestOfFiles(sound.file), sound.recipe);
        output.copy(`${sound.name}.wav`, await cached(`${key}.wav`, () => encodeWav(sound.render())));
    }
}
