// The part of selenium-webdriver (which ships no types) that the WebKit
// driver uses, as its documentation gives it.
declare module 'selenium-webdriver' {
  export interface Actions {
    move(options: { x: number; y: number; origin: 'viewport' | 'pointer' }): Actions;
    click(): Actions;
    press(): Actions;
    release(): Actions;
    keyDown(key: string): Actions;
    keyUp(key: string): Actions;
    sendKeys(...keys: string[]): Actions;
    perform(): Promise<void>;
  }
  export interface WebElement {
    click(): Promise<void>;
  }
  export class By {
    static css(selector: string): By;
  }
  export const Key: Record<
    'ENTER' | 'TAB' | 'BACK_SPACE' | 'END' | 'HOME' | 'ESCAPE' | 'DELETE' | 'CONTROL' | 'SHIFT' | 'ALT'
    | 'ARROW_UP' | 'ARROW_DOWN' | 'ARROW_LEFT' | 'ARROW_RIGHT', string>;
  export interface WebDriver {
    get(url: string): Promise<void>;
    navigate(): { back(): Promise<void>; refresh(): Promise<void> };
    executeScript<T = any>(script: string, ...args: unknown[]): Promise<T>;
    wait(condition: () => Promise<boolean>, timeout: number): Promise<unknown>;
    findElement(by: By): Promise<WebElement> & WebElement;
    actions(): Actions;
    takeScreenshot(): Promise<string>;
    getWindowHandle(): Promise<string>;
    switchTo(): { newWindow(type: 'window' | 'tab'): Promise<void>; window(handle: string): Promise<void> };
    manage(): { window(): { setRect(rect: { width: number; height: number }): Promise<unknown> } };
    close(): Promise<void>;
    quit(): Promise<void>;
  }
  export class Builder {
    usingServer(url: string): Builder;
    withCapabilities(capabilities: object): Builder;
    build(): Promise<WebDriver> & WebDriver;
  }
}

declare module 'selenium-webdriver/remote/index.js' {
  interface DriverService {
    start(): Promise<string>;
    kill(): Promise<void>;
  }
  const remote: {
    DriverService: {
      Builder: new (executable: string) => {
        setLoopback(loopback: boolean): any;
        setEnvironment(env: NodeJS.ProcessEnv): any;
        setStdio(stdio: unknown): any;
        build(): DriverService;
      };
    };
  };
  export default remote;
}
