import fs from 'node:fs';
import path from 'node:path';
import { cacheDir, cached, digest } from './cache.mjs';
import { artDir } from './sources.mjs';

const inPackage = (file) => fs.realpathSync(path.join(artDir, 'node_modules', file));

/** The fonts that the game ships, by the name it asks for. */
export const fontFiles = {
    'Vazirmatn-Regular': inPackage('vazirmatn/fonts/ttf/Vazirmatn-Regular.ttf'),
    'Vazirmatn-Bold': inPackage('vazirmatn/fonts/ttf/Vazirmatn-Bold.ttf'),
    'Vazirmatn-Black': inPackage('vazirmatn/fonts/ttf/Vazirmatn-Black.ttf'),
    'Cinzel-Bold': inPackage('@expo-google-fonts/cinzel/700Bold/Cinzel_700Bold.ttf'),
    'Cinzel-Black': inPackage('@expo-google-fonts/cinzel/900Black/Cinzel_900Black.ttf'),
    'Lalezar-Regular': inPackage('@expo-google-fonts/lalezar/Lalezar_400Regular.ttf'),
};

/** A Fontconfig file that offers our own fonts, so that lettering comes out the same on every machine. */
export function fontConfiguration() {
    const folders = new Set(Object.values(fontFiles).map((file) => path.dirname(file)));
    const text = `<fontconfig>${[...folders].map((folder) => `<dir>${folder}</dir>`).join('')}` +
        `<cachedir>${cacheDir}/fontconfig</cachedir></fontconfig>`;
    return cached(`${digest(text)}.conf`, () => text);
}
