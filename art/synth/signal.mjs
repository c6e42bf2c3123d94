// A signal is a Float32Array of mono samples. Times are in seconds and pitches in hertz.

export const rate = 44100;

export const silence = (seconds) => new Float32Array(Math.round(seconds * rate));

/** Samples `value(t)` from t = 0. */
export const signal = (seconds, value) => silence(seconds).map((_, i) => value(i / rate));

/** Noise from -1 to 1 that is the same in every build. */
export function noiseSource(seed = 1) {
    let state = Math.imul(seed, 2654435761) | 1;
    return () => {
        state ^= state << 13;
        state ^= state >>> 17;
        state ^= state << 5;
        return state / 2 ** 31;
    };
}

export const peakOf = (samples) => samples.reduce((peak, sample) => Math.max(peak, Math.abs(sample)), 0);

export function withPeak(samples, peak) {
    const gain = peak / (peakOf(samples) || 1);
    return samples.map((sample) => sample * gain);
}

/** Adds up layers, each a signal or [start, signal, gain]. */
export function mix(...layers) {
    const placed = layers.map((layer) => (Array.isArray(layer) ? layer : [0, layer]));
    const sum = new Float32Array(Math.max(...placed.map(([start, samples]) => Math.round(start * rate) + samples.length)));
    for (const [start, samples, gain = 1] of placed) {
        const offset = Math.round(start * rate);
        for (let i = 0; i < samples.length; i++) sum[offset + i] += samples[i] * gain;
    }
    return sum;
}

/** Multiplies by `gain(progress)`, where progress runs from 0 to 1. */
export const shaped = (samples, gain) => samples.map((sample, i) => sample * gain(i / samples.length));

/** Envelopes for `shaped`. */
export const decay = (p) => Math.min(1, p * 150) * Math.exp(-5 * p) * (1 - p);
export const swell = (p) => Math.sin(Math.PI * p) ** 2;

/** Goes from one pitch to another as progress runs from 0 to 1. */
export const glide = (from, to) => (p) => from * (to / from) ** p;

/** Keeps the band around `centre(progress)`; a higher `sharpness` keeps less. */
export function bandPass(samples, centre, sharpness = 1) {
    let [low, band] = [0, 0];
    return samples.map((sample, i) => {
        const g = Math.tan((Math.PI * centre(i / samples.length)) / rate);
        const out = (band + g * (sample - low)) / (1 + g * (g + 1 / sharpness));
        low += 2 * g * out;
        band = 2 * out - band;
        return out;
    });
}

/** The signal in a tiled hall, longer by `tail`. */
export function inHall(dry, wet = 0.25, tail = 1) {
    const echoes = new Float32Array(dry.length + Math.round(tail * rate));
    for (const length of [1213, 1433, 1627, 1871, 2083, 2311]) {
        const [delay, feedback] = [new Float32Array(length), 0.001 ** (length / rate / tail)];
        for (let i = 0, damped = 0; i < echoes.length; i++) {
            damped += 0.55 * (delay[i % length] - damped);
            delay[i % length] = (i < dry.length ? dry[i] : 0) + damped * feedback;
            echoes[i] += damped / 3;
        }
    }
    return mix(dry, [0, [225, 556].reduce(diffused, echoes), wet]);
}

function diffused(samples, length) {
    const delay = new Float32Array(length);
    return samples.map((sample, i) => {
        const out = delay[i % length] - 0.5 * sample;
        delay[i % length] = sample + 0.5 * out;
        return out;
    });
}

/** Folds whatever rings on past `seconds` back onto the start, so that the result repeats without a seam. */
export function looped(samples, seconds) {
    const loop = silence(seconds);
    samples.forEach((sample, i) => (loop[i % loop.length] += sample));
    return loop;
}

/** A sound asset. It is scaled to the given peak, below 1, so nothing clips. Copies under other names share its `recipe`. */
export function sound(name, peak, make) {
    if (!(peak > 0 && peak < 1)) throw new Error(`the peak of ${name} must lie between 0 and 1`);
    return { name, recipe: name, render: () => withPeak(make(), peak) };
}
