// Listens to what the art build made, in the folder given as the argument.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import test from 'node:test';

const folder = process.argv[2];

function samplesOf(name) {
    const wav = fs.readFileSync(path.join(folder, name));
    return Int16Array.from({ length: wav.readUInt32LE(40) / 2 }, (_, i) => wav.readInt16LE(44 + 2 * i));
}

const peakOf = (samples) => samples.reduce((peak, sample) => Math.max(peak, Math.abs(sample)), 0);
const { names } = JSON.parse(fs.readFileSync(path.join(folder, 'stamp.json')));
const sounds = names.filter((name) => name.endsWith('.wav'));

test('every sound is audible, and none clips', () => {
    assert.ok(sounds.includes('click/Click.wav'));
    for (const name of sounds) {
        const peak = peakOf(samplesOf(name));
        assert.ok(peak > 3000 && peak < 32000, `${name} peaks at ${peak}`);
    }
});

test('the end of a sound joins its start, so that it neither stops nor repeats with a click', () => {
    for (const name of sounds) {
        const samples = samplesOf(name);
        assert.ok(Math.abs(samples.at(-1) - samples[0]) < 600, `${name} jumps from ${samples.at(-1)} to ${samples[0]}`);
    }
});
