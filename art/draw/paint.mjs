// The palette, and the gradients and filters that every picture shares.
import { define, element, group } from './svg.mjs';

export const colour = {
    lapis: '#0e1f5c', night: '#060d33', turquoise: '#12a3a2', teal: '#0b6672', gold: '#e0ae45', paleGold: '#f3d27a',
    bronze: '#9a6b22', parchment: '#f7e9c4', ivory: '#fff3cf', crimson: '#7d1420', edge: '#3d2406', ink: '#1b0d05',
};

/** A stop is a colour, spaced evenly, or [offset, colour]. */
const stopsOf = (stops) => stops.map((stop, i) => {
    const [offset, stopColor] = Array.isArray(stop) ? stop : [i / (stops.length - 1), stop];
    return element('stop', { offset, stopColor });
});

export const linear = (stops, direction) => define('linearGradient', { x2: 0, y2: 1, ...direction }, stopsOf(stops));
export const radial = (stops, place) => define('radialGradient', { ...place }, stopsOf(stops));
export const leftToRight = { x2: 1, y2: 0 };

/** Mixes two colours of the form #rrggbb. */
export function mix(from, to, share) {
    const channel = (hex, i) => parseInt(hex.slice(1 + 2 * i, 3 + 2 * i), 16);
    const mixed = [0, 1, 2].map((i) => Math.round(channel(from, i) * (1 - share) + channel(to, i) * share));
    return `#${mixed.map((value) => value.toString(16).padStart(2, '0')).join('')}`;
}

const metal = (...stops) => linear(stops, { x2: 0.35 });
export const gold = metal('#fff3bd', '#e0ae45', '#96621a', '#e9c264', '#8a5716');
export const silver = metal('#ffffff', '#c3ccd9', '#69748a', '#d5dde8', '#5b657a');
export const copper = metal('#ffd9b8', '#d4834a', '#7a3a16', '#dd9660', '#6b3012');
export const iron = metal('#c4c6cf', '#777b8a', '#363946', '#858999', '#2c2e39');
/** Gold that is the same from left to right, for frames that stretch. */
export const evenGold = linear(['#fff3bd', '#e0ae45', '#b47f26', '#e9c264', '#8a5716']);
export const ivory = linear(['#fffdf0', '#ffe19a', '#d3922e']);
export const paper = linear(['#fbf0d2', '#e3c890']);
export const navy = linear(['#1e3d8c', '#0b1745']);
export const field = radial(['#f7e9c4', '#edd7a2', '#c19a5b'], { r: 0.72 });

/** Light, middle and dark tones of the gems and enamels. */
export const jewels = {
    blue: ['#9fe0ff', '#2470e0', '#0b1f6b'],
    red: ['#ff9c86', '#cf2330', '#5a0914'],
    amber: ['#ffe68f', '#e08a12', '#6e3604'],
    turquoise: ['#8bf5e4', '#12a3a2', '#06454f'],
    green: ['#c6f78a', '#35a03c', '#0b3d1c'],
    violet: ['#f0b0ff', '#8b35b8', '#2c0c4d'],
    navy: ['#4f7fe0', '#1b3788', '#0a1440'],
    grey: ['#c3c7d2', '#6f7585', '#2b2e3a'],
    black: ['#77738a', '#25222f', '#07060b'],
    pearl: ['#ffffff', '#e6e6ee', '#85879b'],
};
export const jewel = (name) => radial(jewels[name], { cx: 0.38, cy: 0.28, r: 0.8 });

const wide = { filterUnits: 'userSpaceOnUse', x: -1500, y: -1500, width: 3000, height: 3000, colorInterpolationFilters: 'sRGB' };

export const blurred = (radius, ...body) => group({ filter: define('filter', wide, element('feGaussianBlur', { stdDeviation: radius })) }, body);

/** The body over its own soft shadow, which needs about three times `depth` of room below. */
export function shadowed(depth, ...body) {
    const filter = define('filter', wide,
        element('feGaussianBlur', { in: 'SourceAlpha', stdDeviation: depth * 0.8 }),
        element('feOffset', { dy: depth }),
        element('feComponentTransfer', {}, element('feFuncA', { type: 'linear', slope: 0.7 })),
        element('feMerge', {}, element('feMergeNode'), element('feMergeNode', { in: 'SourceGraphic' })));
    return group({ filter }, body);
}

/** The stains of old paper in the shape of the body, which itself is not drawn. */
export function grain(body, baseFrequency = 0.044) {
    const filter = define('filter', { x: 0, y: 0, width: 1, height: 1 },
        element('feTurbulence', { type: 'fractalNoise', baseFrequency, numOctaves: 4 }),
        element('feColorMatrix', { values: '0 0 0 0 .45 0 0 0 0 .27 0 0 0 0 .08 0 0 0 .5 -.17' }),
        element('feComposite', { in2: 'SourceGraphic', operator: 'in' }));
    return group({ filter }, body);
}
